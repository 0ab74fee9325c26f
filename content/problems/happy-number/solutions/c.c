static int digitSquareSum(int x) {
    int total = 0;
    for (; x > 0; x /= 10) {
        int digit = x % 10;
        total += digit * digit;
    }
    return total;
}

bool isHappy(int n) {
    int slow = n, fast = digitSquareSum(n);
    // 1 leads to itself, so fast stays on it once there; otherwise they meet inside a loop
    while (fast != 1 && slow != fast) {
        slow = digitSquareSum(slow);
        fast = digitSquareSum(digitSquareSum(fast));
    }
    return fast == 1;
}
