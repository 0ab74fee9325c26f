int evalRPN(char** tokens, int tokensSize) {
    // At most every token is a number, so tokensSize slots always suffice.
    int* stack = malloc(sizeof(int) * tokensSize);
    int size = 0;
    for (int i = 0; i < tokensSize; i++) {
        const char* token = tokens[i];
        // An operator is a one-character token; "-7" is a number.
        bool isOperator = token[1] == '\0' && strchr("+-*/", token[0]) != NULL;
        if (!isOperator) {
            stack[size++] = atoi(token);
            continue;
        }
        int right = stack[--size]; // produced last, so it is the right operand
        int left = stack[--size];
        int result;
        switch (token[0]) {
            case '+': result = left + right; break;
            case '-': result = left - right; break;
            case '*': result = left * right; break;
            default: result = left / right; // C's / cuts toward zero
        }
        stack[size++] = result;
    }
    int answer = stack[0];
    free(stack);
    return answer;
}
