package com.quenlor.zorbkit.services;

import ondi.standin.AssetFolder;
import ondi.standin.Script;
import ondi.standin.StandIns;

/** Stand-in for the publishing SDK's data service: serves data files from the asset folder. */
public final class GameLevelData {
    private static final Script script = StandIns.script("GameLevelData");

    public void init(String first, String second) {
        script.record("init", first, second);
        script.answerNothing("init");
    }

    public void setLanguage(String language) {
        script.record("setLanguage", language);
        script.answerNothing("setLanguage");
    }

    public String getDataFileContent(String name) {
        script.record("getDataFileContent", name);
        String method = "getDataFileContent";
        return script.isScripted(method) ? script.answerText(method, null) : AssetFolder.read(name);
    }
}
