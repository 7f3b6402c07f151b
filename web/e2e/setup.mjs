// What the check runner and each group's process both need: where Chromium
// is and a free loopback port.
import { createServer } from "node:net";

export const chromiumPath = process.env.CORVANE_CHROMIUM ?? "/usr/bin/chromium";

/** @returns {Promise<number>} */
export function freePort() {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      const port = typeof address === "object" && address ? address.port : 0;
      server.close(() => resolvePort(port));
    });
  });
}
