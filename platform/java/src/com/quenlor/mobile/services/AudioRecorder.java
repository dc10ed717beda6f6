package com.quenlor.mobile.services;

import ondi.standin.Script;
import ondi.standin.StandIns;

/** Stand-in for the audio recorder: recording from start until stop. */
public final class AudioRecorder {
    private static volatile boolean recording;
    private static final Script script = StandIns.script("AudioRecorder", () -> recording = false);

    public void start(String path, int value) {
        script.record("start", path, value);
        script.answerNothing("start");
        recording = true;
    }

    public void stop() {
        script.record("stop");
        script.answerNothing("stop");
        recording = false;
    }

    public boolean isRecording() {
        script.record("isRecording");
        return script.answerFlag("isRecording", recording);
    }
}
