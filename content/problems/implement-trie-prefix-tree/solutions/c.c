typedef struct Trie {
    struct Trie* children[26];  // one slot per letter a-z
    bool isWord;
} Trie;

Trie* trieCreate() {
    return calloc(1, sizeof(Trie));  // every slot starts empty
}

void trieInsert(Trie* obj, char* word) {
    Trie* node = obj;
    for (; *word; word++) {
        int i = *word - 'a';
        if (!node->children[i]) node->children[i] = trieCreate();
        node = node->children[i];
    }
    node->isWord = true;
}

// The node that text leads to, or NULL when the path breaks off.
static Trie* trieFind(Trie* obj, const char* text) {
    Trie* node = obj;
    for (; *text && node; text++) node = node->children[*text - 'a'];
    return node;
}

bool trieSearch(Trie* obj, char* word) {
    Trie* node = trieFind(obj, word);
    return node && node->isWord;
}

bool trieStartsWith(Trie* obj, char* prefix) {
    return trieFind(obj, prefix) != NULL;
}

void trieFree(Trie* obj) {
    // Depth is at most one node per letter of the longest word (2000), so recursion is safe here.
    for (int i = 0; i < 26; i++) {
        if (obj->children[i]) trieFree(obj->children[i]);
    }
    free(obj);
}
