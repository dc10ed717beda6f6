package com.quenlor.mobile.services;

import ondi.standin.Script;
import ondi.standin.StandIns;

/** Stand-in for the video player. */
public final class VideoPlayerService {
    private static final Script script = StandIns.script("VideoPlayerService");

    public void initAndPlay(String path) {
        script.record("initAndPlay", path);
        script.answerNothing("initAndPlay");
    }
}
