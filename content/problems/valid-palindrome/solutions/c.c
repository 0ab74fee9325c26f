/* Two pointers move inward, skipping non-alphanumeric characters and comparing the rest
   case-insensitively; empty strings count as palindromes. */
bool isPalindrome(char* s) {
    int left = 0, right = (int)strlen(s) - 1;
    while (left < right) {
        unsigned char a = (unsigned char)s[left], b = (unsigned char)s[right];
        if (!isalnum(a)) {
            left++;
        } else if (!isalnum(b)) {
            right--;
        } else if (tolower(a) != tolower(b)) {
            return false;
        } else {
            left++;
            right--;
        }
    }
    return true;
}
