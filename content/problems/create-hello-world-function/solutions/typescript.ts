type Greeter = (...args: unknown[]) => string;

function createHelloWorld(): Greeter {
  return () => "Hello World";
}
