package ondi.standin;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Function;
import java.util.function.Supplier;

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

    /** The scripted answer for the method, or the normal one when none was scripted. */
    public <T> T answer(String method, Function<String, T> fromText, Supplier<T> normal) {
        Answer answer;
        synchronized (this) {
            answer = answers.get(method);
        }
        if (answer == null) return normal.get();
        switch (answer.kind) {
            case NULL:
                return null;
            case THROW:
                throw new IllegalStateException(answer.text);
            default:
                return fromText.apply(answer.text);
        }
    }

    public String answerText(String method, Supplier<String> normal) {
        return answer(method, text -> text, normal);
    }

    public <T> T answerObject(String method, Supplier<T> normal) {
        return answer(method, text -> {
            throw new IllegalStateException(method + " answers an object, not the text " + text);
        }, normal);
    }

    /** For methods without a result: throws when told to. */
    public void answerNothing(String method) {
        answer(method, text -> null, () -> null);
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
