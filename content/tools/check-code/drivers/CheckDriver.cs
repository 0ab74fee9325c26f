// Driver of the C# texts, compiled into the same assembly: calls each text's method by reflection, turning
// every JSON argument into the parameter's own type (int[] or IList<int>, int or long, char[][] ...), and
// prints the result as JSON. Usage: mono check.exe <calls.json> <start>
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Text;
using System.Threading;

namespace CheckRun {
    public static class CheckDriver {
        const string Marker = "@@check ";

        public static int Main(string[] argv) {
            var calls = (List<object>)new Json(File.ReadAllText(argv[0])).Value();
            int start = int.Parse(argv[1]);
            var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false)) { AutoFlush = true };
            // A text's own printing goes to stderr, away from the results.
            Console.SetOut(Console.Error);
            for (int i = start; i < calls.Count; i++) {
                var call = (Dictionary<string, object>)calls[i];
                string line;
                try {
                    line = "{\"i\":" + i + ",\"ok\":" + RunCall(call) + "}";
                } catch (Exception e) {
                    line = "{\"i\":" + i + ",\"err\":" + Quote(Describe(e)) + "}";
                }
                stdout.WriteLine(Marker + line);
            }
            stdout.Flush();
            return 0;
        }

        static string Describe(Exception e) {
            while (e is TargetInvocationException && e.InnerException != null) e = e.InnerException;
            return e.GetType().Name + ": " + e.Message;
        }

        static string Kind(string annotation) {
            return annotation.Contains("TreeNode") ? "tree" : annotation.Contains("ListNode") ? "list" : "plain";
        }

        static string RunCall(Dictionary<string, object> call) {
            string unit = (string)call["unit"], name = (string)call["method"];
            var parameters = (List<object>)call["params"];
            var args = (List<object>)call["args"];
            Type type = typeof(CheckDriver).Assembly.GetType(unit + ".Solution");
            if (type == null) throw new MissingMemberException("the text has no class Solution");
            MethodInfo method = type.GetMethods(BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static)
                .FirstOrDefault(m => m.Name == name && m.GetParameters().Length == args.Count);
            if (method == null) throw new MissingMethodException("Solution has no public method " + name + " with " + args.Count + " parameter(s)");
            object target = method.IsStatic ? null : Activator.CreateInstance(type);
            var ps = method.GetParameters();
            var values = new object[args.Count];
            for (int k = 0; k < values.Length; k++) values[k] = Convert(args[k], ps[k].ParameterType, Kind((string)parameters[k]));
            object result = null;
            Exception failure = null;
            // A deep recursion should fail like on the judge sites, not for want of the main thread's stack.
            var thread = new Thread(() => {
                try { result = method.Invoke(target, values); } catch (Exception e) { failure = e; }
            }, 256 << 20);
            thread.Start();
            thread.Join();
            if (failure != null) throw failure;
            var sb = new StringBuilder();
            Write(result, Kind((string)call["ret"]), sb);
            return sb.ToString();
        }

        // ---- JSON values to the parameter's type ----

        static object Convert(object v, Type t, string kind) {
            if (kind == "tree") return BuildTree((List<object>)v, t);
            if (kind == "list") return BuildList((List<object>)v, t);
            return Plain(v, t);
        }

        static object Plain(object v, Type t) {
            if (v == null) return null;
            if (t == typeof(int)) return System.Convert.ToInt32(v);
            if (t == typeof(long)) return System.Convert.ToInt64(v);
            if (t == typeof(double)) return System.Convert.ToDouble(v);
            if (t == typeof(float)) return System.Convert.ToSingle(v);
            if (t == typeof(bool)) return (bool)v;
            if (t == typeof(char)) return ((string)v)[0];
            if (t == typeof(string)) return (string)v;
            if (t == typeof(object)) return v;
            if (t.IsArray) {
                var e = t.GetElementType();
                if (v is string && e == typeof(char)) return ((string)v).ToCharArray();
                var items = (List<object>)v;
                var array = Array.CreateInstance(e, items.Count);
                for (int i = 0; i < items.Count; i++) array.SetValue(Plain(items[i], e), i);
                return array;
            }
            if (t.IsGenericType) {
                var e = t.GetGenericArguments()[0];
                var list = (IList)Activator.CreateInstance(typeof(List<>).MakeGenericType(e));
                if (v is string && e == typeof(char)) foreach (char ch in (string)v) list.Add(ch);
                else foreach (var item in (List<object>)v) list.Add(Plain(item, e));
                if (t.IsAssignableFrom(list.GetType())) return list;
                var set = typeof(HashSet<>).MakeGenericType(e);
                if (t.IsAssignableFrom(set)) return Activator.CreateInstance(set, list);
            }
            throw new ArgumentException("the driver cannot pass a value as " + t.Name);
        }

        static object NewNode(Type t, int value) {
            var node = Activator.CreateInstance(t, BindingFlags.Public | BindingFlags.Instance | BindingFlags.OptionalParamBinding, null,
                t.GetConstructors()[0].GetParameters().Select((p, i) => i == 0 ? (object)value : Type.Missing).ToArray(), CultureInfo.InvariantCulture);
            t.GetField("val").SetValue(node, value);
            return node;
        }

        static object BuildTree(List<object> values, Type t) {
            if (values.Count == 0 || values[0] == null) return null;
            var root = NewNode(t, System.Convert.ToInt32(values[0]));
            var queue = new Queue<object>();
            queue.Enqueue(root);
            int i = 1;
            while (queue.Count > 0 && i < values.Count) {
                var node = queue.Dequeue();
                foreach (var side in new[] { "left", "right" }) {
                    if (i >= values.Count) break;
                    var v = values[i++];
                    if (v == null) continue;
                    var child = NewNode(t, System.Convert.ToInt32(v));
                    t.GetField(side).SetValue(node, child);
                    queue.Enqueue(child);
                }
            }
            return root;
        }

        static object BuildList(List<object> values, Type t) {
            object head = null, tail = null;
            foreach (var v in values) {
                var node = NewNode(t, System.Convert.ToInt32(v));
                if (head == null) head = node; else t.GetField("next").SetValue(tail, node);
                tail = node;
            }
            return head;
        }

        // ---- results to JSON ----

        static void Write(object v, string kind, StringBuilder sb) {
            if (kind == "tree") { WriteTree(v, sb); return; }
            if (kind == "list") { WriteList(v, sb); return; }
            if (v == null) sb.Append("null");
            else if (v is bool) sb.Append((bool)v ? "true" : "false");
            else if (v is string || v is char) sb.Append(Quote(v.ToString()));
            else if (v is double || v is float || v is decimal) {
                double d = System.Convert.ToDouble(v);
                sb.Append(double.IsNaN(d) || double.IsInfinity(d) ? Quote(d.ToString(CultureInfo.InvariantCulture)) : d.ToString("R", CultureInfo.InvariantCulture));
            } else if (v is IConvertible) sb.Append(System.Convert.ToInt64(v).ToString(CultureInfo.InvariantCulture));
            else if (v is IEnumerable) {
                sb.Append('[');
                bool first = true;
                foreach (var item in (IEnumerable)v) {
                    if (!first) sb.Append(',');
                    first = false;
                    Write(item, "plain", sb);
                }
                sb.Append(']');
            } else {
                var type = v.GetType();
                // A value tuple or a pair: its items in order.
                var items = type.GetFields().Where(f => f.Name.StartsWith("Item")).ToArray();
                if (items.Length == 0) throw new ArgumentException("the driver cannot write a " + type.Name + " as JSON");
                sb.Append('[');
                for (int i = 0; i < items.Length; i++) {
                    if (i > 0) sb.Append(',');
                    Write(items[i].GetValue(v), "plain", sb);
                }
                sb.Append(']');
            }
        }

        static void WriteTree(object root, StringBuilder sb) {
            var out_ = new List<string>();
            var queue = new Queue<object>();
            if (root != null) queue.Enqueue(root);
            while (queue.Count > 0) {
                var node = queue.Dequeue();
                if (node == null) { out_.Add("null"); continue; }
                var t = node.GetType();
                out_.Add(System.Convert.ToInt64(t.GetField("val").GetValue(node)).ToString(CultureInfo.InvariantCulture));
                queue.Enqueue(t.GetField("left").GetValue(node));
                queue.Enqueue(t.GetField("right").GetValue(node));
            }
            while (out_.Count > 0 && out_[out_.Count - 1] == "null") out_.RemoveAt(out_.Count - 1);
            sb.Append('[').Append(string.Join(",", out_)).Append(']');
        }

        static void WriteList(object head, StringBuilder sb) {
            sb.Append('[');
            int count = 0;
            for (var node = head; node != null; node = node.GetType().GetField("next").GetValue(node)) {
                if (++count > 100000) throw new InvalidOperationException("the returned list does not end (a cycle?)");
                if (count > 1) sb.Append(',');
                sb.Append(System.Convert.ToInt64(node.GetType().GetField("val").GetValue(node)).ToString(CultureInfo.InvariantCulture));
            }
            sb.Append(']');
        }

        static string Quote(string s) {
            var sb = new StringBuilder("\"");
            foreach (char ch in s) {
                switch (ch) {
                    case '"': sb.Append("\\\""); break;
                    case '\\': sb.Append("\\\\"); break;
                    case '\n': sb.Append("\\n"); break;
                    case '\r': sb.Append("\\r"); break;
                    case '\t': sb.Append("\\t"); break;
                    default:
                        if (ch < 0x20) sb.Append("\\u" + ((int)ch).ToString("x4")); else sb.Append(ch);
                        break;
                }
            }
            return sb.Append('"').ToString();
        }

        /** Just enough JSON for the calls file. */
        sealed class Json {
            readonly string s;
            int p;
            public Json(string s) { this.s = s; }

            public object Value() {
                Skip();
                char c = s[p];
                if (c == '{') {
                    var m = new Dictionary<string, object>();
                    p++;
                    Skip();
                    if (s[p] == '}') { p++; return m; }
                    while (true) {
                        Skip();
                        var k = (string)Value();
                        Skip();
                        p++;
                        m[k] = Value();
                        Skip();
                        if (s[p++] == '}') return m;
                    }
                }
                if (c == '[') {
                    var l = new List<object>();
                    p++;
                    Skip();
                    if (s[p] == ']') { p++; return l; }
                    while (true) {
                        l.Add(Value());
                        Skip();
                        if (s[p++] == ']') return l;
                    }
                }
                if (c == '"') {
                    var sb = new StringBuilder();
                    p++;
                    while (s[p] != '"') {
                        char ch = s[p++];
                        if (ch != '\\') { sb.Append(ch); continue; }
                        char e = s[p++];
                        switch (e) {
                            case 'n': sb.Append('\n'); break;
                            case 't': sb.Append('\t'); break;
                            case 'r': sb.Append('\r'); break;
                            case 'b': sb.Append('\b'); break;
                            case 'f': sb.Append('\f'); break;
                            case 'u': sb.Append((char)System.Convert.ToInt32(s.Substring(p, 4), 16)); p += 4; break;
                            default: sb.Append(e); break;
                        }
                    }
                    p++;
                    return sb.ToString();
                }
                if (string.CompareOrdinal(s, p, "true", 0, 4) == 0) { p += 4; return true; }
                if (string.CompareOrdinal(s, p, "false", 0, 5) == 0) { p += 5; return false; }
                if (string.CompareOrdinal(s, p, "null", 0, 4) == 0) { p += 4; return null; }
                int b = p;
                while (p < s.Length && "+-0123456789.eE".IndexOf(s[p]) >= 0) p++;
                var num = s.Substring(b, p - b);
                if (num.IndexOfAny(new[] { '.', 'e', 'E' }) >= 0) return double.Parse(num, CultureInfo.InvariantCulture);
                return long.Parse(num, CultureInfo.InvariantCulture);
            }

            void Skip() {
                while (p < s.Length && char.IsWhiteSpace(s[p])) p++;
            }
        }
    }
}
