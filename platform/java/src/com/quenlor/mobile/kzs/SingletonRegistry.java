package com.quenlor.mobile.kzs;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import ondi.standin.Script;
import ondi.standin.StandIns;

/**
 * The framework's service objects, one per class, made on first request. A test can make the
 * look-up of one class answer null or throw: the answer's key is the class's simple name.
 */
public final class SingletonRegistry {
    private static final Map<Class<?>, Object> singletons = new ConcurrentHashMap<>();
    private static final Script script = StandIns.script("SingletonRegistry", new Runnable() {
        @Override
        public void run() {
            singletons.clear();
        }
    });

    private SingletonRegistry() {}

    public static Object getSingleton(Class<?> serviceClass) {
        script.record("getSingleton", serviceClass.getName());
        String method = serviceClass.getSimpleName();
        return script.isScripted(method) ? script.answerObject(method, null) : singleton(serviceClass);
    }

    private static Object singleton(Class<?> serviceClass) {
        Object made = singletons.get(serviceClass);
        if (made != null) return made;
        made = create(serviceClass);
        Object first = singletons.putIfAbsent(serviceClass, made);
        return first != null ? first : made;
    }

    private static Object create(Class<?> serviceClass) {
        try {
            return serviceClass.getDeclaredConstructor().newInstance();
        } catch (ReflectiveOperationException e) {
            throw new IllegalStateException("no service object for " + serviceClass.getName(), e);
        }
    }
}
