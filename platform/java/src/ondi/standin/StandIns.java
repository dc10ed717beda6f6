package ondi.standin;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The control panel tests drive through JNI: every stand-in keeps a {@link Script} under its
 * service name; tests script answers, read the recorded calls, and make the Java side call
 * the game library's natives from a Java thread of its own.
 */
public final class StandIns {
    private static final Map<String, Script> scripts = new ConcurrentHashMap<>();

    private StandIns() {}

    public static Script script(String service) {
        return scripts.computeIfAbsent(service, name -> new Script());
    }

    /** A stand-in with state of its own passes what brings it back to its first state. */
    public static Script script(String service, Runnable onReset) {
        Script script = script(service);
        script.setOnReset(onReset);
        return script;
    }

    public static void answerText(String service, String method, String text) {
        script(service).answerWithText(method, text);
    }

    public static void answerNull(String service, String method) {
        script(service).answerWithNull(method);
    }

    public static void answerThrow(String service, String method, String message) {
        script(service).answerByThrowing(method, message);
    }

    /** The calls the service received since the last reset, one a line. */
    public static String calls(String service) {
        return script(service).calls();
    }

    /** Whether the thread of the service's last call still runs (an attached native thread does). */
    public static boolean lastCallerAlive(String service) {
        return script(service).lastCallerAlive();
    }

    public static void reset() {
        for (Script script : scripts.values()) script.reset();
        AssetFolder.useDefault();
    }

    public static void useAssetFolder(String path) {
        AssetFolder.use(path);
    }

    /**
     * Calls a static method (a native callback, say) on a new Java thread and waits for it.
     * The numbers become the method's float, int or boolean parameters in order.
     */
    public static void callOnJavaThread(String className, String methodName, float[] numbers) throws Throwable {
        Method method = staticMethod(Class.forName(className.replace('/', '.')), methodName, numbers.length);
        invokeOnNewThread(method, convert(method.getParameterTypes(), numbers));
    }

    /**
     * As callOnJavaThread, with the arguments given as texts (a null element is a null
     * String) and converted to the parameters' types; the result as a text, null for none.
     */
    public static String callWithTextsOnJavaThread(String className, String methodName, String[] texts)
            throws Throwable {
        Method method = staticMethod(Class.forName(className.replace('/', '.')), methodName, texts.length);
        Object result = invokeOnNewThread(method, convert(method.getParameterTypes(), texts));
        return result == null ? null : result.toString();
    }

    private static Object invokeOnNewThread(Method method, Object[] arguments) throws Throwable {
        Object[] result = new Object[1];
        Throwable[] failure = new Throwable[1];
        Thread caller = new Thread(() -> {
            try {
                result[0] = method.invoke(null, arguments);
            } catch (InvocationTargetException e) {
                failure[0] = e.getCause();
            } catch (ReflectiveOperationException e) {
                failure[0] = e;
            }
        }, "stand-in caller");
        caller.start();
        caller.join();
        if (failure[0] != null) throw failure[0];
        return result[0];
    }

    private static Method staticMethod(Class<?> owner, String name, int parameterCount) throws NoSuchMethodException {
        for (Method method : owner.getDeclaredMethods())
            if (method.getName().equals(name) && method.getParameterCount() == parameterCount
                    && Modifier.isStatic(method.getModifiers()))
                return method;
        throw new NoSuchMethodException(owner.getName() + "." + name + " with " + parameterCount + " parameters");
    }

    private static Object[] convert(Class<?>[] types, float[] numbers) {
        Object[] arguments = new Object[numbers.length];
        for (int i = 0; i < numbers.length; ++i) {
            if (types[i] == int.class) arguments[i] = (int) numbers[i];
            else if (types[i] == boolean.class) arguments[i] = numbers[i] != 0;
            else arguments[i] = numbers[i];
        }
        return arguments;
    }

    private static Object[] convert(Class<?>[] types, String[] texts) {
        Object[] arguments = new Object[texts.length];
        for (int i = 0; i < texts.length; ++i) {
            if (types[i] == int.class) arguments[i] = Integer.parseInt(texts[i]);
            else if (types[i] == float.class) arguments[i] = Float.parseFloat(texts[i]);
            else if (types[i] == boolean.class) arguments[i] = Boolean.parseBoolean(texts[i]);
            else arguments[i] = texts[i];
        }
        return arguments;
    }
}
