// Driver of the Java, Kotlin and Scala texts: calls each text's method by reflection, turning every JSON
// argument into the parameter's own type (int[] or List<Integer>, int or long, char[][] or String[] ...),
// and prints the result as JSON. Usage: java CheckDriver <calls.json> <start>
import java.lang.reflect.*;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.util.*;

public class CheckDriver {
    static final String MARKER = "@@check ";

    public static void main(String[] argv) throws Exception {
        List<?> calls = (List<?>) new Json(new String(Files.readAllBytes(Paths.get(argv[0])), StandardCharsets.UTF_8)).value();
        int start = Integer.parseInt(argv[1]);
        java.io.PrintStream out = new java.io.PrintStream(new java.io.FileOutputStream(java.io.FileDescriptor.out), true, "UTF-8");
        // A text's own printing goes to stderr, away from the results.
        System.setOut(System.err);
        for (int i = start; i < calls.size(); i++) {
            Map<?, ?> call = (Map<?, ?>) calls.get(i);
            String line;
            try {
                line = "{\"i\":" + i + ",\"ok\":" + runCall(call) + "}";
            } catch (Throwable e) {
                line = "{\"i\":" + i + ",\"err\":" + quote(describe(e)) + "}";
            }
            out.println(MARKER + line);
        }
        out.flush();
        System.exit(0);
    }

    static String describe(Throwable e) {
        while ((e instanceof InvocationTargetException || e instanceof ExceptionInInitializerError) && e.getCause() != null) e = e.getCause();
        String where = "";
        for (StackTraceElement f : e.getStackTrace()) {
            if (f.getClassName().startsWith("t") && f.getClassName().contains(".")) {
                where = " (at " + f.getClassName().replaceFirst("^t\\d+\\.", "") + "." + f.getMethodName() + ")";
                break;
            }
        }
        return e.getClass().getSimpleName() + (e.getMessage() != null ? ": " + e.getMessage() : "") + where;
    }

    static String runCall(Map<?, ?> call) throws Throwable {
        String unit = (String) call.get("unit");
        String name = (String) call.get("method");
        List<?> params = (List<?>) call.get("params");
        List<?> args = (List<?>) call.get("args");
        Class<?> cls;
        try {
            cls = Class.forName(unit + ".Solution");
        } catch (ClassNotFoundException e) {
            throw new ClassNotFoundException("the text has no class (or object) Solution");
        }
        Method method = null;
        for (Method m : cls.getMethods()) {
            if (m.getName().equals(name) && m.getParameterCount() == args.size()) { method = m; break; }
        }
        if (method == null) throw new NoSuchMethodException("Solution has no public method " + name + " with " + args.size() + " parameter(s)");
        // A package-private class Solution, as many texts write it.
        method.setAccessible(true);
        Object target = null;
        if (!Modifier.isStatic(method.getModifiers())) {
            Constructor<?> c = cls.getDeclaredConstructor();
            c.setAccessible(true);
            target = c.newInstance();
        }
        Type[] types = method.getGenericParameterTypes();
        Object[] values = new Object[args.size()];
        for (int k = 0; k < values.length; k++) values[k] = convert(args.get(k), types[k], kind((String) params.get(k)), unit);
        Method chosen = method;
        Object receiver = target;
        Object[] result = new Object[1];
        Throwable[] failure = new Throwable[1];
        // A deep recursion should fail like on the judge sites, not for want of the main thread's small stack.
        Thread t = new Thread(null, () -> {
            try {
                result[0] = chosen.invoke(receiver, values);
            } catch (Throwable e) {
                failure[0] = e;
            }
        }, "call", 512L << 20);
        t.start();
        t.join();
        if (failure[0] != null) throw failure[0];
        StringBuilder sb = new StringBuilder();
        write(result[0], kind((String) call.get("ret")), sb);
        return sb.toString();
    }

    static String kind(String annotation) {
        return annotation.contains("TreeNode") ? "tree" : annotation.contains("ListNode") ? "list" : "plain";
    }

    // ---- JSON values to the parameter's type ----

    static Object convert(Object v, Type type, String kind, String unit) throws Exception {
        if (kind.equals("tree")) return buildTree((List<?>) v, rawClass(type));
        if (kind.equals("list")) return buildList((List<?>) v, rawClass(type));
        return plain(v, type);
    }

    static Class<?> rawClass(Type t) {
        if (t instanceof Class) return (Class<?>) t;
        if (t instanceof ParameterizedType) return (Class<?>) ((ParameterizedType) t).getRawType();
        if (t instanceof WildcardType) return rawClass(((WildcardType) t).getUpperBounds()[0]);
        if (t instanceof GenericArrayType) return Array.newInstance(rawClass(((GenericArrayType) t).getGenericComponentType()), 0).getClass();
        return Object.class;
    }

    static Object plain(Object v, Type type) throws Exception {
        if (type instanceof WildcardType) return plain(v, ((WildcardType) type).getUpperBounds()[0]);
        Class<?> c = rawClass(type);
        if (v == null) return null;
        if (c == int.class || c == Integer.class) return ((Number) v).intValue();
        if (c == long.class || c == Long.class) return ((Number) v).longValue();
        if (c == double.class || c == Double.class) return ((Number) v).doubleValue();
        if (c == float.class || c == Float.class) return ((Number) v).floatValue();
        if (c == short.class || c == Short.class) return ((Number) v).shortValue();
        if (c == boolean.class || c == Boolean.class) return (Boolean) v;
        if (c == char.class || c == Character.class) return ((String) v).charAt(0);
        if (c == String.class || c == CharSequence.class) return (String) v;
        // An erased element (Scala's List[Int] is a List<Object>): numbers as the usual Int where they fit.
        if (c == Object.class) return v instanceof Long && (Long) v == ((Long) v).intValue() ? (Object) ((Long) v).intValue() : v;
        if (c.isArray()) {
            Type component = type instanceof GenericArrayType ? ((GenericArrayType) type).getGenericComponentType() : c.getComponentType();
            // A word handed to a char[] parameter.
            if (v instanceof String && rawClass(component) == char.class) return ((String) v).toCharArray();
            List<?> items = (List<?>) v;
            Object array = Array.newInstance(rawClass(component), items.size());
            for (int i = 0; i < items.size(); i++) Array.set(array, i, plain(items.get(i), component));
            return array;
        }
        Type element = type instanceof ParameterizedType ? ((ParameterizedType) type).getActualTypeArguments()[0] : Object.class;
        if (v instanceof String && (rawClass(element) == Character.class)) {
            List<Character> chars = new ArrayList<>();
            for (char ch : ((String) v).toCharArray()) chars.add(ch);
            return chars;
        }
        List<Object> list = new ArrayList<>();
        for (Object item : (List<?>) v) list.add(plain(item, element));
        if (c.getName().startsWith("scala.")) return toScala(list, c);
        if (c.isAssignableFrom(ArrayList.class)) return list;
        if (c.isAssignableFrom(LinkedList.class)) return new LinkedList<>(list);
        if (c.isAssignableFrom(HashSet.class)) return new HashSet<>(list);
        throw new IllegalArgumentException("the driver cannot pass a value as " + type.getTypeName());
    }

    static Object toScala(List<Object> list, Class<?> c) throws Exception {
        Object buffer = Class.forName("scala.collection.JavaConversions").getMethod("asScalaBuffer", List.class).invoke(null, list);
        String conversion = c.getSimpleName().matches("IndexedSeq|Vector") ? "toVector" : c.getSimpleName().equals("Set") ? "toSet" : "toList";
        Method m = buffer.getClass().getMethod(conversion);
        m.setAccessible(true);
        return m.invoke(buffer);
    }

    static Field field(Class<?> c, String... names) {
        for (String n : names) {
            try {
                Field f = c.getDeclaredField(n);
                f.setAccessible(true);
                return f;
            } catch (NoSuchFieldException e) {
                // try the next spelling
            }
        }
        throw new IllegalStateException(c.getName() + " has none of the fields " + String.join(", ", names));
    }

    static Object newNode(Class<?> c, int value) throws Exception {
        for (Constructor<?> k : c.getDeclaredConstructors()) {
            Class<?>[] ps = k.getParameterTypes();
            if (ps.length >= 1 && ps[0] == int.class) {
                Object[] args = new Object[ps.length];
                args[0] = value;
                k.setAccessible(true);
                return k.newInstance(args);
            }
        }
        throw new IllegalStateException(c.getName() + " has no constructor taking the value");
    }

    static Object buildTree(List<?> values, Class<?> c) throws Exception {
        if (values.isEmpty() || values.get(0) == null) return null;
        Field left = field(c, "left"), right = field(c, "right");
        Object root = newNode(c, ((Number) values.get(0)).intValue());
        Deque<Object> queue = new ArrayDeque<>();
        queue.add(root);
        int i = 1;
        while (!queue.isEmpty() && i < values.size()) {
            Object node = queue.poll();
            for (Field side : new Field[] {left, right}) {
                if (i >= values.size()) break;
                Object v = values.get(i++);
                if (v != null) {
                    Object child = newNode(c, ((Number) v).intValue());
                    side.set(node, child);
                    queue.add(child);
                }
            }
        }
        return root;
    }

    static Object buildList(List<?> values, Class<?> c) throws Exception {
        Field next = field(c, "next");
        Object head = null, tail = null;
        for (Object v : values) {
            Object node = newNode(c, ((Number) v).intValue());
            if (head == null) head = node; else next.set(tail, node);
            tail = node;
        }
        return head;
    }

    // ---- results to JSON ----

    static void write(Object v, String kind, StringBuilder sb) throws Exception {
        if (kind.equals("tree")) { writeTree(v, sb); return; }
        if (kind.equals("list")) { writeList(v, sb); return; }
        if (v == null) sb.append("null");
        else if (v instanceof Double || v instanceof Float) {
            double d = ((Number) v).doubleValue();
            sb.append(Double.isFinite(d) ? Double.toString(d) : quote(Double.toString(d)));
        } else if (v instanceof Number) sb.append(v.toString());
        else if (v instanceof Boolean) sb.append(v.toString());
        else if (v instanceof Character || v instanceof CharSequence) sb.append(quote(v.toString()));
        else if (v.getClass().isArray()) {
            int n = Array.getLength(v);
            sb.append('[');
            for (int i = 0; i < n; i++) {
                if (i > 0) sb.append(',');
                write(Array.get(v, i), "plain", sb);
            }
            sb.append(']');
        } else if (v instanceof Iterable) {
            sb.append('[');
            boolean first = true;
            for (Object item : (Iterable<?>) v) {
                if (!first) sb.append(',');
                first = false;
                write(item, "plain", sb);
            }
            sb.append(']');
        } else if (v.getClass().getName().startsWith("scala.")) {
            Object it = v.getClass().getMethod("iterator").invoke(v);
            Method hasNext = it.getClass().getMethod("hasNext"), next = it.getClass().getMethod("next");
            hasNext.setAccessible(true);
            next.setAccessible(true);
            sb.append('[');
            boolean first = true;
            while ((Boolean) hasNext.invoke(it)) {
                if (!first) sb.append(',');
                first = false;
                write(next.invoke(it), "plain", sb);
            }
            sb.append(']');
        } else throw new IllegalArgumentException("the driver cannot write a " + v.getClass().getName() + " as JSON");
    }

    static int nodeValue(Object node) throws Exception {
        return ((Number) field(node.getClass(), "val", "value", "x").get(node)).intValue();
    }

    static void writeTree(Object root, StringBuilder sb) throws Exception {
        List<String> out = new ArrayList<>();
        Deque<Object> queue = new LinkedList<>();
        if (root != null) queue.add(root);
        while (!queue.isEmpty()) {
            Object node = queue.poll();
            if (node == null) { out.add("null"); continue; }
            out.add(Integer.toString(nodeValue(node)));
            queue.add(field(node.getClass(), "left").get(node));
            queue.add(field(node.getClass(), "right").get(node));
        }
        while (!out.isEmpty() && out.get(out.size() - 1).equals("null")) out.remove(out.size() - 1);
        sb.append('[').append(String.join(",", out)).append(']');
    }

    static void writeList(Object head, StringBuilder sb) throws Exception {
        sb.append('[');
        int count = 0;
        for (Object node = head; node != null; node = field(node.getClass(), "next").get(node)) {
            if (++count > 100000) throw new IllegalStateException("the returned list does not end (a cycle?)");
            if (count > 1) sb.append(',');
            sb.append(nodeValue(node));
        }
        sb.append(']');
    }

    static String quote(String s) {
        StringBuilder sb = new StringBuilder("\"");
        for (char ch : s.toCharArray()) {
            switch (ch) {
                case '"': sb.append("\\\""); break;
                case '\\': sb.append("\\\\"); break;
                case '\n': sb.append("\\n"); break;
                case '\r': sb.append("\\r"); break;
                case '\t': sb.append("\\t"); break;
                default:
                    if (ch < 0x20) sb.append(String.format("\\u%04x", (int) ch)); else sb.append(ch);
            }
        }
        return sb.append('"').toString();
    }

    /** Just enough JSON for the calls file: objects, arrays, strings, numbers (Long or Double), booleans, null. */
    static final class Json {
        final String s;
        int p;
        Json(String s) { this.s = s; }

        Object value() {
            skip();
            char c = s.charAt(p);
            if (c == '{') {
                Map<String, Object> m = new LinkedHashMap<>();
                p++;
                skip();
                if (s.charAt(p) == '}') { p++; return m; }
                while (true) {
                    skip();
                    String k = (String) value();
                    skip();
                    p++; // :
                    m.put(k, value());
                    skip();
                    if (s.charAt(p++) == '}') return m;
                }
            }
            if (c == '[') {
                List<Object> l = new ArrayList<>();
                p++;
                skip();
                if (s.charAt(p) == ']') { p++; return l; }
                while (true) {
                    l.add(value());
                    skip();
                    if (s.charAt(p++) == ']') return l;
                }
            }
            if (c == '"') {
                StringBuilder sb = new StringBuilder();
                p++;
                while (s.charAt(p) != '"') {
                    char ch = s.charAt(p++);
                    if (ch == '\\') {
                        char e = s.charAt(p++);
                        switch (e) {
                            case 'n': sb.append('\n'); break;
                            case 't': sb.append('\t'); break;
                            case 'r': sb.append('\r'); break;
                            case 'b': sb.append('\b'); break;
                            case 'f': sb.append('\f'); break;
                            case 'u': sb.append((char) Integer.parseInt(s.substring(p, p + 4), 16)); p += 4; break;
                            default: sb.append(e);
                        }
                    } else sb.append(ch);
                }
                p++;
                return sb.toString();
            }
            if (s.startsWith("true", p)) { p += 4; return Boolean.TRUE; }
            if (s.startsWith("false", p)) { p += 5; return Boolean.FALSE; }
            if (s.startsWith("null", p)) { p += 4; return null; }
            int b = p;
            while (p < s.length() && "+-0123456789.eE".indexOf(s.charAt(p)) >= 0) p++;
            String num = s.substring(b, p);
            if (num.contains(".") || num.contains("e") || num.contains("E")) return Double.parseDouble(num);
            return Long.parseLong(num);
        }

        void skip() {
            while (p < s.length() && Character.isWhitespace(s.charAt(p))) p++;
        }
    }
}
