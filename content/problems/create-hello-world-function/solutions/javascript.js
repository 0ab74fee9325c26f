/**
 * @return {Function}
 */
function createHelloWorld() {
  // The inner function takes no named parameters: whatever is passed in is simply ignored.
  return function () {
    return "Hello World";
  };
}
