export const app = "fixture";
