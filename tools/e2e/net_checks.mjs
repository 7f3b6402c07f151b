// End-to-end checks of the shell's network services through the real window:
// the HTTP bridge (allow-list, a fetch from the development service port with
// its cookie jar), the credential store's commands and the updater's refusal
// without a real update key. Uses drive.mjs's helpers, handed in.
import { createServer } from "node:http";
import { statSync } from "node:fs";
import { join } from "node:path";

// A stand-in for the service double on the development port, loopback only.
function startLocalService() {
  return new Promise((resolve, reject) => {
    const server = createServer((req, res) => {
      if (req.url === "/set-cookie") {
        res.writeHead(200, { "set-cookie": "sid=e2e; Path=/; Max-Age=600; HttpOnly", "content-type": "text/plain" });
        res.end("kept");
        return;
      }
      res.writeHead(200, { "content-type": "application/json" });
      res.end(JSON.stringify({ path: req.url, cookie: req.headers.cookie ?? null, tenant: req.headers["x-tenant-id"] ?? null }));
    });
    server.once("error", reject);
    server.listen(3000, "127.0.0.1", () => resolve(server));
  });
}

export async function netChecks({ driver, check, answer, invokeRaw, expectEqual }) {
  // The four steps of the front end's HTTP transport; answers status and body text.
  async function fetchText(url, headers = []) {
    const requestId = await answer(driver, "plugin:http|fetch", { method: "GET", url, headers, data: null });
    const sent = await answer(driver, "plugin:http|fetch_send", { requestId });
    const bytes = [];
    for (;;) {
      const chunk = await answer(driver, "plugin:http|fetch_read_body", { bodyId: sent.bodyId });
      if (chunk[chunk.length - 1] === 1) break;
      bytes.push(...chunk.slice(0, -1));
    }
    return { status: sent.status, text: Buffer.from(bytes).toString("utf8") };
  }

  await check("the HTTP bridge refuses an address outside the allow-list", async () => {
    const { reply } = await invokeRaw(driver, "plugin:http|fetch", { method: "GET", url: "https://example.com/", headers: [] });
    expectEqual(reply.ok, false, "ok");
    if (!String(reply.value).includes("url not allowed")) throw new Error(reply.value);
  });

  await check("the HTTP bridge reaches the development port and keeps cookies in a private jar", async () => {
    const server = await startLocalService();
    try {
      const set = await fetchText("http://localhost:3000/set-cookie");
      expectEqual(set, { status: 200, text: "kept" }, "set-cookie answer");
      const echo = await fetchText("http://localhost:3000/echo", [["x-tenant-id", "acme"]]);
      expectEqual(JSON.parse(echo.text), { path: "/echo", cookie: "sid=e2e", tenant: "acme" }, "echo");
      const jar = join(process.env.XDG_DATA_HOME, "com.quorvi.corvane", "cookies.txt");
      const mode = statSync(jar).mode & 0o777;
      expectEqual(mode.toString(8), "600", "cookie jar mode");
    } finally {
      // The bridge keeps its connection alive; the port must be free for the next check.
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    }
  });

  await check("the credential store keeps, answers and forgets a session token", async () => {
    expectEqual(await answer(driver, "credential_store_set", { key: "corvane_access_token", value: "e2e-token" }), null, "set");
    expectEqual(await answer(driver, "credential_store_get", { key: "corvane_access_token" }), "e2e-token", "get");
    expectEqual(await answer(driver, "credential_store_delete", { key: "corvane_access_token" }), null, "delete");
    expectEqual(await answer(driver, "credential_store_get", { key: "corvane_access_token" }), null, "get after delete");
    const { reply } = await invokeRaw(driver, "credential_store_set", { key: "corvane_tenant_id", value: "x" });
    expectEqual(reply.ok, false, "another key");
  });

  await check("the updater answers a check without a real update key with an error", async () => {
    const { reply } = await invokeRaw(driver, "plugin:updater|check", { timeout: 2000 });
    expectEqual(reply.ok, false, "ok");
  });
}
