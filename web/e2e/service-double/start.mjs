#!/usr/bin/env node
// Starts the service double for trying the program without a real service:
//   node web/e2e/service-double/start.mjs [--port 3000] [--host 127.0.0.1]
// The front end built without VITE_CORVANE_API_URL talks to
// http://localhost:3000, which is where this listens by default.
import { DEMO_PASSWORD } from "./areas/accounts.mjs";
import { startServiceDouble } from "./server.mjs";

/** @param {string} name @param {string} fallback */
function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at >= 0 && process.argv[at + 1] ? String(process.argv[at + 1]) : fallback;
}

const port = Number(option("port", process.env.PORT ?? "3000"));
const host = option("host", "127.0.0.1");
if (host !== "127.0.0.1" && host !== "::1" && host !== "localhost") {
  console.error("[service-double] refusing to listen outside the loopback interface");
  process.exit(2);
}

const double = await startServiceDouble({ host, port });
console.log(`[service-double] sign in as elena@larkspur.example (owner), georgi@larkspur.example (manager) or ana@larkspur.example, password ${DEMO_PASSWORD}`);

for (const signal of /** @type {const} */ (["SIGINT", "SIGTERM"])) {
  process.on(signal, () => {
    double.close().then(() => process.exit(0));
  });
}
