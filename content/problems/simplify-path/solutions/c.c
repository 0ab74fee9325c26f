char* simplifyPath(char* path) {
    size_t length = strlen(path);
    // Folder names stay inside `path`: a start and a length each. Every name follows a
    // slash, so there are at most length / 2 + 1 of them.
    const char** starts = malloc(sizeof(char*) * (length / 2 + 1));
    size_t* sizes = malloc(sizeof(size_t) * (length / 2 + 1));
    int count = 0;
    size_t i = 0;
    while (i < length) {
        while (i < length && path[i] == '/') i++;
        size_t j = i;
        while (j < length && path[j] != '/') j++;
        size_t n = j - i;
        if (n == 2 && path[i] == '.' && path[i + 1] == '.') {
            if (count > 0) count--; // at the root, ".." stays at the root
        } else if (n > 0 && !(n == 1 && path[i] == '.')) {
            starts[count] = path + i;
            sizes[count] = n;
            count++;
        }
        i = j;
    }
    // Each kept name had a slash before it in `path`, so the answer is never longer.
    char* result = malloc(length + 1);
    size_t size = 0;
    for (int k = 0; k < count; k++) {
        result[size++] = '/';
        memcpy(result + size, starts[k], sizes[k]);
        size += sizes[k];
    }
    if (size == 0) result[size++] = '/';
    result[size] = '\0';
    free(starts);
    free(sizes);
    return result;
}
