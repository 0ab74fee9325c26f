typedef struct WordDictionary {
    struct WordDictionary* children[26];  // one slot per letter a-z
    bool isWord;
} WordDictionary;

WordDictionary* wordDictionaryCreate() {
    return calloc(1, sizeof(WordDictionary));  // every slot starts empty
}

void wordDictionaryAddWord(WordDictionary* obj, char* word) {
    WordDictionary* node = obj;
    for (; *word; word++) {
        int i = *word - 'a';
        if (!node->children[i]) node->children[i] = wordDictionaryCreate();
        node = node->children[i];
    }
    node->isWord = true;
}

static bool matches(const WordDictionary* node, const char* rest) {
    if (*rest == '\0') return node->isWord;
    if (*rest == '.') {
        // A dot may stand for any letter the trie has here; one matching branch is enough.
        for (int i = 0; i < 26; i++) {
            if (node->children[i] && matches(node->children[i], rest + 1)) return true;
        }
        return false;
    }
    const WordDictionary* child = node->children[*rest - 'a'];
    return child && matches(child, rest + 1);
}

bool wordDictionarySearch(WordDictionary* obj, char* word) {
    return matches(obj, word);
}

void wordDictionaryFree(WordDictionary* obj) {
    // Words have at most 25 letters, so the recursion stays shallow.
    for (int i = 0; i < 26; i++) {
        if (obj->children[i]) wordDictionaryFree(obj->children[i]);
    }
    free(obj);
}
