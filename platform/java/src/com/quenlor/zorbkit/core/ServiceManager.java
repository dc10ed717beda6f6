package com.quenlor.zorbkit.core;

import com.quenlor.zorbkit.services.GameLevelData;
import ondi.standin.Script;
import ondi.standin.StandIns;

/** Stand-in for the publishing SDK's service manager. */
public final class ServiceManager {
    private static final Script script = StandIns.script("ServiceManager");
    private static final ServiceManager shared = new ServiceManager();

    private final GameLevelData gameLevelData = new GameLevelData();
    private final AppLifeCycleMgr appLifeCycleMgr = new AppLifeCycleMgr();

    private ServiceManager() {}

    public static ServiceManager instance() {
        script.record("instance");
        return script.answerObject("instance", shared);
    }

    public GameLevelData getGameLevelData() {
        script.record("getGameLevelData");
        return script.answerObject("getGameLevelData", gameLevelData);
    }

    public AppLifeCycleMgr getAppLifeCycleMgr() {
        script.record("getAppLifeCycleMgr");
        return script.answerObject("getAppLifeCycleMgr", appLifeCycleMgr);
    }
}
