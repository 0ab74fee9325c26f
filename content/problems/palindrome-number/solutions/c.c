bool isPalindrome(int x) {
    // negatives and numbers ending in 0 (other than 0) cannot read the same backwards
    if (x < 0 || (x % 10 == 0 && x != 0)) return false;
    int reversedHalf = 0; // holds about half the digits, so it cannot overflow
    while (x > reversedHalf) {
        reversedHalf = reversedHalf * 10 + x % 10;
        x /= 10;
    }
    // an odd digit count leaves the middle digit at the end of reversedHalf
    return x == reversedHalf || x == reversedHalf / 10;
}
