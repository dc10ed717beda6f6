package ondi.standin;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * What one stand-in was asked, and what a test told it to answer instead of its normal
 * behaviour: a text, null, or a thrown exception. Answers hold until the next reset.
 */
public final class Script {
    private enum Kind { TEXT, NULL, THROW }

    private static final class Answer {
        final Kind kind;
        final String text;

        Answer(Kind kind, String text) {
            this.kind = kind;
            this.text = text;
        }
    }

    private final List<String> calls = new ArrayList<>();
    private final Map<String, Answer> answers = new HashMap<>();
    private volatile Runnable onReset = () -> {};
    private Thread lastCaller;

    void setOnReset(Runnable onReset) {
        this.onReset = onReset;
    }

    /** Records a call as "method(argument, ...)" together with the calling thread. */
    public synchronized void record(String method, Object... arguments) {
        StringBuilder call = new StringBuilder(method).append('(');
        for (int i = 0; i < arguments.length; ++i) {
            if (i > 0) call.append(", ");
            call.append(arguments[i]);
        }
        calls.add(call.append(')').toString());
        lastCaller = Thread.currentThread();
    }

    /**
     * Whether a test scripted an answer for the method; the caller then takes it from one of
     * the answer methods instead of working out its normal one. Callers pass their normal
     * answers as values, not as lambdas: a fresh JVM pays about a millisecond for the first use
     * of every lambda, which the device's runtime, its lambdas compiled ahead, never pays.
     */
    public synchronized boolean isScripted(String method) {
        return answers.containsKey(method);
    }

    /** The scripted text (null for a scripted null), or the normal text; throws when told to. */
    public String answerText(String method, String normal) {
        Answer answer = scripted(method);
        return answer == null ? normal : answer.text;
    }

    public <T> T answerObject(String method, T normal) {
        Answer answer = scripted(method);
        if (answer == null) return normal;
        if (answer.kind == Kind.TEXT)
            throw new IllegalStateException(method + " answers an object, not the text " + answer.text);
        return null;
    }

    /** A scripted text reads as Boolean.parseBoolean does; a scripted null has no value to give. */
    public boolean answerFlag(String method, boolean normal) {
        Answer answer = scripted(method);
        return answer == null ? normal : Boolean.parseBoolean(present(method, answer));
    }

    public float answerNumber(String method, float normal) {
        Answer answer = scripted(method);
        return answer == null ? normal : Float.parseFloat(present(method, answer));
    }

    /** For methods without a result: throws when told to. */
    public void answerNothing(String method) {
        scripted(method);
    }

    /** The scripted answer, null when none; a scripted throw is thrown here. */
    private Answer scripted(String method) {
        Answer answer;
        synchronized (this) {
            answer = answers.get(method);
        }
        if (answer != null && answer.kind == Kind.THROW) throw new IllegalStateException(answer.text);
        return answer;
    }

    private static String present(String method, Answer answer) {
        if (answer.kind == Kind.NULL) throw new NullPointerException(method + " answers a value, not null");
        return answer.text;
    }

    synchronized void set(String method, Kind kind, String text) {
        answers.put(method, new Answer(kind, text));
    }

    void answerWithText(String method, String text) {
        set(method, Kind.TEXT, text);
    }

    void answerWithNull(String method) {
        set(method, Kind.NULL, null);
    }

    void answerByThrowing(String method, String message) {
        set(method, Kind.THROW, message);
    }

    synchronized String calls() {
        return String.join("\n", calls);
    }

    synchronized boolean lastCallerAlive() {
        return lastCaller != null && lastCaller.isAlive();
    }

    void reset() {
        synchronized (this) {
            calls.clear();
            answers.clear();
            lastCaller = null;
        }
        onReset.run();
    }
}
