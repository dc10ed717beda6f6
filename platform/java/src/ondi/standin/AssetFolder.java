package ondi.standin;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

/** The application package's data files as the services read them: one folder, names inside it. */
public final class AssetFolder {
    private static volatile Path folder = defaultFolder();

    private AssetFolder() {}

    static void use(String path) {
        folder = Paths.get(path);
    }

    static void useDefault() {
        folder = defaultFolder();
    }

    /** The text of the named file ("name" or "name.plist"), or null when there is none. */
    public static String read(String name) {
        Path file = find(name);
        if (file == null) return null;
        // Through java.io, already loaded when the JVM starts: the channels of java.nio cost a
        // fresh JVM several milliseconds on their first use, which a device's runtime never pays.
        try (InputStream in = new FileInputStream(file.toFile())) {
            return new String(in.readAllBytes(), StandardCharsets.UTF_8);
        } catch (IOException e) {
            return null;
        }
    }

    private static Path find(String name) {
        if (name == null || name.isEmpty()) return null;
        Path root = folder.toAbsolutePath().normalize();
        for (String candidate : new String[] {name, name + ".plist"}) {
            Path file = root.resolve(candidate).normalize();
            if (file.startsWith(root) && Files.isRegularFile(file)) return file;
        }
        return null;
    }

    private static Path defaultFolder() {
        String fromProperty = System.getProperty("ondi.assets");
        String fromEnvironment = System.getenv("ONDI_ASSETS_DIR");
        if (fromProperty != null && !fromProperty.isEmpty()) return Paths.get(fromProperty);
        if (fromEnvironment != null && !fromEnvironment.isEmpty()) return Paths.get(fromEnvironment);
        return Paths.get("assets");
    }
}
