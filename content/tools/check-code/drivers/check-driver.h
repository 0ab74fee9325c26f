/* Helpers of the generated C drivers: arguments copied to the heap (a text may change or free them), results
   written as JSON to the stream of results. */
#include <unistd.h>

/* The stream of results; it is unset until check_start runs, so every printer and check_begin,
   check_end and check_fail need check_start called first. */
static FILE* check_out;

static void* check_copy(const void* data, size_t size) {
    /* Allocates at least one byte so an empty array still gets a pointer of its own; the copy is
       skipped when size is zero, so data may then be null. */
    void* p = malloc(size ? size : 1);
    if (size) memcpy(p, data, size);
    return p;
}
static char* check_str(const char* s) { return (char*)check_copy(s, strlen(s) + 1); }
static int* check_ints(int n, const int* v) { return (int*)check_copy(v, sizeof(int) * n); }
static double* check_doubles(int n, const double* v) { return (double*)check_copy(v, sizeof(double) * n); }
static bool* check_bools(int n, const bool* v) { return (bool*)check_copy(v, sizeof(bool) * n); }
/* Each string is copied on its own, so the caller's array and its texts stay untouched. */
static char** check_strs(int n, const char* const* v) {
    char** out = (char**)malloc(sizeof(char*) * (n ? n : 1));
    for (int i = 0; i < n; i++) out[i] = check_str(v[i]);
    return out;
}
/* Builds a tree from a level-order array in which present[i] false marks a missing node; each
   dequeued node takes the next two slots as its left and right child. Example: values {1,2,3} with
   present {true,false,true} give root 1 with no left child and right child 3. */
static struct TreeNode* check_tree(int n, const int* values, const bool* present) {
    if (n == 0 || !present[0]) return NULL;
    /* n slots are enough, since each enqueued child uses up one index below n. */
    struct TreeNode** queue = (struct TreeNode**)malloc(sizeof(struct TreeNode*) * n);
    int head = 0, tail = 0, i = 1;
    struct TreeNode* root = (struct TreeNode*)calloc(1, sizeof(struct TreeNode));
    root->val = values[0];
    queue[tail++] = root;
    while (head < tail && i < n) {
        struct TreeNode* node = queue[head++];
        for (int side = 0; side < 2 && i < n; side++, i++) {
            if (!present[i]) continue;
            struct TreeNode* child = (struct TreeNode*)calloc(1, sizeof(struct TreeNode));
            child->val = values[i];
            if (side == 0) node->left = child; else node->right = child;
            queue[tail++] = child;
        }
    }
    return root;
}
static struct ListNode* check_list(int n, const int* values) {
    struct ListNode* head = NULL;
    /* Builds back to front, prepending each node, so the list ends up in array order. */
    for (int i = n - 1; i >= 0; i--) {
        struct ListNode* node = (struct ListNode*)calloc(1, sizeof(struct ListNode));
        node->val = values[i];
        node->next = head;
        head = node;
    }
    return head;
}

static void check_print_int(long long v) { fprintf(check_out, "%lld", v); }
static void check_print_bool(bool v) { fputs(v ? "true" : "false", check_out); }
static void check_print_double(double v) {
    /* Non-finite values have no JSON number form, so they are written as a quoted string; %.17g
       keeps enough digits to read a double back exactly. */
    if (isfinite(v)) fprintf(check_out, "%.17g", v); else fprintf(check_out, "\"%g\"", v);
}
static void check_print_str(const char* s) {
    fputc('"', check_out);
    for (; s && *s; s++) {
        unsigned char c = (unsigned char)*s;
        if (c == '"' || c == '\\') fprintf(check_out, "\\%c", c);
        else if (c < 0x20) fprintf(check_out, "\\u%04x", c);
        else fputc(c, check_out);
    }
    fputc('"', check_out);
}
static void check_print_chars(const char* s, int n) {
    fputc('[', check_out);
    for (int i = 0; i < n; i++) {
        /* Each char is printed as a one-character JSON string. */
        char one[2] = {s[i], 0};
        if (i) fputc(',', check_out);
        check_print_str(one);
    }
    fputc(']', check_out);
}
/* An array result in the element type the text declared (int, long long, int64_t ... or double), each item
   converted by its printer. */
#define check_print_array(v, n, print) do { \
        fputc('[', check_out); \
        for (int check_j = 0; check_j < (n); check_j++) { if (check_j) fputc(',', check_out); print((v)[check_j]); } \
        fputc(']', check_out); \
    } while (0)
#define check_print_ints(v, n) check_print_array(v, n, check_print_int)
#define check_print_doubles(v, n) check_print_array(v, n, check_print_double)
#define check_print_bools(v, n) check_print_array(v, n, check_print_bool)
#define check_print_strs(v, n) check_print_array(v, n, check_print_str)
static void check_print_tree(struct TreeNode* root) {
    /* The queue of a breadth-first walk, missing children included, is the level-order array itself. */
    int cap = 16, head = 0, tail = 0;
    struct TreeNode** queue = (struct TreeNode**)malloc(sizeof(struct TreeNode*) * cap);
    if (root) queue[tail++] = root;
    while (head < tail) {
        struct TreeNode* node = queue[head++];
        if (!node) continue;
        /* Grows before the two pushes, doubling, so both children always have room. */
        if (tail + 2 > cap) { cap *= 2; queue = (struct TreeNode**)realloc(queue, sizeof(struct TreeNode*) * cap); }
        queue[tail++] = node->left;
        queue[tail++] = node->right;
    }
    while (tail > 0 && !queue[tail - 1]) tail--;
    fputc('[', check_out);
    for (int i = 0; i < tail; i++) {
        if (i) fputc(',', check_out);
        if (queue[i]) fprintf(check_out, "%d", queue[i]->val); else fputs("null", check_out);
    }
    fputc(']', check_out);
}
static void check_print_list(struct ListNode* head) {
    fputc('[', check_out);
    int count = 0;
    for (struct ListNode* node = head; node; node = node->next) {
        /* Stops after 100000 nodes so that a list which loops back still ends its output. */
        if (++count > 100000) break;
        fprintf(check_out, count > 1 ? ",%d" : "%d", node->val);
    }
    fputc(']', check_out);
}

/* Opens a result line; the caller prints the value, then check_end closes the object, ends the
   line and flushes so each result reaches the reader at once. */
static void check_begin(int i) { fprintf(check_out, "@@check {\"i\":%d,\"ok\":", i); }
static void check_end(void) { fputs("}\n", check_out); fflush(check_out); }
static void check_fail(int i, const char* message) {
    fprintf(check_out, "@@check {\"i\":%d,\"err\":", i);
    check_print_str(message);
    fputs("}\n", check_out);
    fflush(check_out);
}

/* The results go to the real standard output; a text's own printing is sent to stderr. */
static void check_start(void) {
    /* fd 1 is saved before dup2 points it at stderr, so check_out writes to the original standard
       output while the text's own printf goes to stderr. */
    int out = dup(1);
    dup2(2, 1);
    check_out = fdopen(out, "w");
}
