// Driver of the C++ texts, part of the precompiled prelude: the parameter types of a member-function pointer
// decide how each JSON argument is read (vector<int>, vector<vector<char>>, TreeNode* ...), and the result is
// written back as JSON. Each problem's unit ends in a main() that names its texts' methods.
#include <fstream>
#include <unistd.h>

namespace check_driver {

// A parsed JSON value; objects are read as Arr of their values (see parse), and numbers keep their
// digits in text until a From converts them.
struct Json {
    enum Kind { Null, Bool, Num, Str, Arr } kind = Null;
    bool b = false;
    std::string text;  // a number's own digits, or a string's characters
    std::vector<Json> items;
};

inline void skip(const std::string& s, size_t& p) {
    while (p < s.size() && isspace((unsigned char)s[p])) p++;
}

inline Json parse(const std::string& s, size_t& p) {
    skip(s, p);
    Json v;
    char c = s[p];
    if (c == '[' || c == '{') {
        // Objects only wrap a call: {"unit": ..., "args": [...]} is read as its values in order.
        char close = c == '[' ? ']' : '}';
        v.kind = Json::Arr;
        p++;
        skip(s, p);
        if (s[p] == close) { p++; return v; }
        while (true) {
            Json item = parse(s, p);
            skip(s, p);
            // In an object the first parse read the key; p++ skips the colon and the value
            // replaces the key, so {"a":1,"b":[2]} becomes [1,[2]].
            if (c == '{') { p++; item = parse(s, p); skip(s, p); }
            v.items.push_back(item);
            // Consumes the comma or the closing bracket; anything but the close means another item
            // follows.
            if (s[p++] == close) return v;
        }
    }
    if (c == '"') {
        v.kind = Json::Str;
        p++;
        while (s[p] != '"') {
            char ch = s[p++];
            if (ch != '\\') { v.text += ch; continue; }
            char e = s[p++];
            if (e == 'n') v.text += '\n';
            else if (e == 't') v.text += '\t';
            else if (e == 'r') v.text += '\r';
            else if (e == 'b') v.text += '\b';
            else if (e == 'f') v.text += '\f';
            else if (e == 'u') { v.text += (char)std::stoi(s.substr(p, 4), nullptr, 16); p += 4; }
            else v.text += e;
        }
        p++;
        return v;
    }
    // Literals are matched by their text; anything else falls through to a number.
    if (s.compare(p, 4, "true") == 0) { v.kind = Json::Bool; v.b = true; p += 4; return v; }
    if (s.compare(p, 5, "false") == 0) { v.kind = Json::Bool; p += 5; return v; }
    if (s.compare(p, 4, "null") == 0) { p += 4; return v; }
    v.kind = Json::Num;
    while (p < s.size() && strchr("+-0123456789.eE", s[p])) v.text += s[p++];
    return v;
}

// The primary template has no definition, so an unsupported parameter type fails to compile; the
// second parameter lets enable_if pick the integral and floating specializations.
template <class T, class = void> struct From;

template <class T> struct From<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>>> {
    // Every integral type except bool and char is read through stoll and then cast to T.
    static T get(const Json& v) { return (T)std::stoll(v.text); }
};
template <class T> struct From<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T get(const Json& v) { return (T)std::stod(v.text); }
};
template <> struct From<bool> {
    static bool get(const Json& v) { return v.b; }
};
template <> struct From<char> {
    // An empty string gives '\0'; a longer one keeps only its first char.
    static char get(const Json& v) { return v.text.empty() ? '\0' : v.text[0]; }
};
template <> struct From<std::string> {
    static std::string get(const Json& v) { return v.text; }
};
template <class T> struct From<std::vector<T>> {
    static std::vector<T> get(const Json& v) {
        std::vector<T> out;
        // A word given to a vector<char> parameter.
        if (v.kind == Json::Str) {
            for (char c : v.text) { Json ch; ch.kind = Json::Str; ch.text = std::string(1, c); out.push_back(From<T>::get(ch)); }
            return out;
        }
        for (const Json& item : v.items) out.push_back(From<T>::get(item));
        return out;
    }
};
template <> struct From<TreeNode*> {
    static TreeNode* get(const Json& v) {
        const auto& values = v.items;
        // The same level-order layout as the printer: null entries are missing children, and each
        // dequeued node consumes the next two entries.
        if (values.empty() || values[0].kind == Json::Null) return nullptr;
        TreeNode* root = new TreeNode(std::stoi(values[0].text));
        std::queue<TreeNode*> queue;
        queue.push(root);
        size_t i = 1;
        while (!queue.empty() && i < values.size()) {
            TreeNode* node = queue.front();
            queue.pop();
            for (TreeNode** side : {&node->left, &node->right}) {
                if (i >= values.size()) break;
                const Json& item = values[i++];
                if (item.kind == Json::Null) continue;
                *side = new TreeNode(std::stoi(item.text));
                queue.push(*side);
            }
        }
        return root;
    }
};
template <> struct From<ListNode*> {
    static ListNode* get(const Json& v) {
        ListNode* head = nullptr;
        // Walks the values from the back, prepending each node, so [1,2,3] gives 1, 2, 3 in that
        // order.
        for (auto it = v.items.rbegin(); it != v.items.rend(); ++it) head = new ListNode(std::stoi(it->text), head);
        return head;
    }
};

inline void quote(const std::string& s, std::string& out) {
    out += '"';
    for (char c : s) {
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if ((unsigned char)c < 0x20) { char b[8]; snprintf(b, sizeof b, "\\u%04x", c); out += b; }
        else out += c;
    }
    out += '"';
}

inline void to(bool v, std::string& out) { out += v ? "true" : "false"; }
inline void to(char v, std::string& out) { quote(std::string(1, v), out); }
inline void to(const std::string& v, std::string& out) { quote(v, out); }
inline void to(const char* v, std::string& out) { quote(v, out); }
// The same integral set as in From, so bool and char use their own overloads instead of being
// printed as numbers.
template <class T> std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>> to(T v, std::string& out) {
    out += std::to_string(v);
}
template <class T> std::enable_if_t<std::is_floating_point_v<T>> to(T v, std::string& out) {
    // Infinity and NaN are written as quoted strings taken from to_string, since JSON numbers
    // cannot hold them.
    if (!std::isfinite((double)v)) { quote(std::to_string((double)v), out); return; }
    char b[40];
    snprintf(b, sizeof b, "%.17g", (double)v);
    out += b;
}
// vector<bool> needs its own overload because its elements are proxies; the cast turns each one
// back into bool for the bool overload.
inline void to(const std::vector<bool>& v, std::string& out) {
    out += '[';
    for (size_t i = 0; i < v.size(); i++) { if (i) out += ','; to((bool)v[i], out); }
    out += ']';
}
template <class T> void to(const std::vector<T>& v, std::string& out) {
    out += '[';
    for (size_t i = 0; i < v.size(); i++) { if (i) out += ','; to(v[i], out); }
    out += ']';
}
inline void to(TreeNode* root, std::string& out) {
    std::vector<std::string> values;
    std::queue<TreeNode*> queue;
    if (root) queue.push(root);
    while (!queue.empty()) {
        TreeNode* node = queue.front();
        queue.pop();
        // Null children are queued too, so the order of the queue is the level-order array;
        // trailing nulls are trimmed below.
        if (!node) { values.push_back("null"); continue; }
        values.push_back(std::to_string(node->val));
        queue.push(node->left);
        queue.push(node->right);
    }
    while (!values.empty() && values.back() == "null") values.pop_back();
    out += '[';
    for (size_t i = 0; i < values.size(); i++) { if (i) out += ','; out += values[i]; }
    out += ']';
}
inline void to(ListNode* head, std::string& out) {
    out += '[';
    int count = 0;
    for (ListNode* node = head; node; node = node->next) {
        // Throws after 100000 nodes; run turns the exception into an err line.
        if (++count > 100000) throw std::runtime_error("the returned list does not end (a cycle?)");
        if (count > 1) out += ',';
        out += std::to_string(node->val);
    }
    out += ']';
}

template <class... A, class F, size_t... I>
std::string apply(F&& f, const std::vector<Json>& args, std::index_sequence<I...>) {
    // A count mismatch throws before any argument is read, giving an err result for that call.
    if (args.size() != sizeof...(A)) throw std::runtime_error("the method takes " + std::to_string(sizeof...(A)) + " parameter(s), the case has " + std::to_string(args.size()));
    // Decayed types hold each argument by value, so reference parameters bind to these tuple
    // elements; a braced list evaluates the From calls left to right.
    std::tuple<std::decay_t<A>...> values{From<std::decay_t<A>>::get(args[I])...};
    std::string out;
    // The result is converted by overload resolution on its type.
    to(f(std::get<I>(values)...), out);
    return out;
}

template <class C, class R, class... A> std::string invoke(R (C::*fn)(A...), const std::vector<Json>& args) {
    // A fresh default-constructed object for every call, so no state carries over between calls.
    C obj;
    return apply<A...>([&](auto&... a) { return (obj.*fn)(a...); }, args, std::index_sequence_for<A...>{});
}
template <class C, class R, class... A> std::string invoke(R (C::*fn)(A...) const, const std::vector<Json>& args) {
    const C obj{};
    return apply<A...>([&](auto&... a) { return (obj.*fn)(a...); }, args, std::index_sequence_for<A...>{});
}
// Free functions need no object and are passed straight to apply.
template <class R, class... A> std::string invoke(R (*fn)(A...), const std::vector<Json>& args) {
    return apply<A...>(fn, args, std::index_sequence_for<A...>{});
}

// Reads the calls file; from the start index on, each call's line goes to the real standard output while a
// text's own printing is sent to stderr.
inline int run(int argc, char** argv, std::string (*dispatch)(const std::string&, const std::vector<Json>&)) {
    // argv[1] names the calls file and argv[2] the index of the first call to run.
    std::ifstream in(argv[1]);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    size_t p = 0;
    // The whole file is one JSON array of calls.
    Json calls = parse(text, p);
    size_t start = std::stoul(argv[2]);
    // The same redirection as the C driver: results go to the saved descriptor, the text's output
    // to stderr.
    int out = dup(1);
    dup2(2, 1);
    FILE* results = fdopen(out, "w");
    for (size_t i = start; i < calls.items.size(); i++) {
        // A call is read as its values in order: unit, method, params, ret, args.
        const Json& call = calls.items[i];
        std::string line;
        try {
            // items[0] is the unit and items[4] the argument list; dispatch picks the text by unit
            // and invokes it.
            std::string answer = dispatch(call.items[0].text, call.items[4].items);
            line = "{\"i\":" + std::to_string(i) + ",\"ok\":" + answer + "}";
        } catch (const std::exception& e) {
            std::string message;
            quote(std::string("exception: ") + e.what(), message);
            line = "{\"i\":" + std::to_string(i) + ",\"err\":" + message + "}";
        }
        // Flushes the text's buffered output, now on stderr, before the result line so that the
        // two appear in order.
        fflush(stdout);
        fprintf(results, "@@check %s\n", line.c_str());
        fflush(results);
    }
    return 0;
}

}  // namespace check_driver
