// A loopback HTTPS server for the HTTP bridge's and the updater's tests:
// HTTP/2 and HTTP/1.1 on 127.0.0.1 with the certificate the test made.
//
//   node https_test_server.mjs --cert cert.pem --key key.pem [--files DIR] [--http1 yes]
//
// With --http1 the server speaks HTTP/1.1 only (bodies without a length then
// go out with chunked transfer encoding).
// Prints {"port": N} once listening and answering. Ends when its standard input closes
// (the test went away) and in any case after two minutes.
//
// Routes:
//   /status/<code>            answers <code> with the body "status <code>"
//   /echo                     the request as JSON: method, path, httpVersion, headers, body
//   /chunks?n=N&size=S        N pieces of S bytes ("a", "b", ...) written one after another
//   /bytes?n=N                N bytes of the pattern i % 251
//   /hold                     sends nothing, ever (until the client gives up)
//   /hold-body                headers and 5 bytes, then nothing more
//   /redirect?to=URL&status=S answers S (302 by default) with Location: URL
//   /set-cookie?name=N&value=V sets a cookie for the whole origin
//   /log                      the paths requested so far, oldest first
//   /files/<name>             a file of --files, when given
import { createSecureServer } from "node:http2";
import { createServer as createHttp1Server, get as httpsGet } from "node:https";
import { readFileSync } from "node:fs";
import { join, basename } from "node:path";

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];

const seen = [];

function handle(req, res) {
  const url = new URL(req.url, "https://127.0.0.1");
  const path = url.pathname;
  if (path !== "/log") seen.push(req.url);

  if (path.startsWith("/status/")) {
    const code = Number(path.slice("/status/".length));
    const bodiless = [204, 205, 304].includes(code);
    res.writeHead(code, { "content-type": "text/plain" });
    res.end(bodiless ? undefined : `status ${code}`);
    return;
  }
  if (path.endsWith("/echo")) {
    const parts = [];
    req.on("data", (c) => parts.push(c));
    req.on("end", () => {
      const headers = {};
      for (const [k, v] of Object.entries(req.headers)) if (!k.startsWith(":")) headers[k] = v;
      res.writeHead(200, { "content-type": "application/json" });
      res.end(
        JSON.stringify({
          method: req.method,
          path: req.url,
          httpVersion: req.httpVersion,
          headers,
          body: Buffer.concat(parts).toString("utf8"),
        }),
      );
    });
    return;
  }
  if (path === "/chunks") {
    const n = Number(url.searchParams.get("n") ?? 3);
    const size = Number(url.searchParams.get("size") ?? 4);
    res.writeHead(200, { "content-type": "text/plain" });
    let i = 0;
    const next = () => {
      if (i === n) return res.end();
      res.write(String.fromCharCode(97 + (i % 26)).repeat(size));
      i += 1;
      setImmediate(next);
    };
    next();
    return;
  }
  if (path === "/bytes") {
    const n = Number(url.searchParams.get("n") ?? 0);
    const body = Buffer.alloc(n);
    for (let i = 0; i < n; i += 1) body[i] = i % 251;
    res.writeHead(200, { "content-type": "application/octet-stream", "content-length": String(n) });
    res.end(body);
    return;
  }
  if (path === "/hold") return;
  if (path === "/hold-body") {
    res.writeHead(200, { "content-type": "text/plain" });
    res.write("hello");
    return;
  }
  if (path.endsWith("/redirect")) {
    res.writeHead(Number(url.searchParams.get("status") ?? 302), { location: url.searchParams.get("to") });
    res.end();
    return;
  }
  if (path === "/set-cookie") {
    const name = url.searchParams.get("name");
    const value = url.searchParams.get("value");
    res.writeHead(200, { "set-cookie": `${name}=${value}; Path=/; Max-Age=3600; Secure; HttpOnly` });
    res.end("ok");
    return;
  }
  if (path === "/log") {
    res.writeHead(200, { "content-type": "application/json" });
    res.end(JSON.stringify(seen));
    return;
  }
  if (path.startsWith("/files/") && args.files) {
    try {
      const body = readFileSync(join(args.files, basename(path)));
      res.writeHead(200, { "content-type": "application/octet-stream", "content-length": String(body.length) });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
    return;
  }
  res.writeHead(404, { "content-type": "text/plain" });
  res.end("not found");
}

const tls = { cert: readFileSync(args.cert), key: readFileSync(args.key) };
const server = args.http1 ? createHttp1Server(tls, handle) : createSecureServer({ ...tls, allowHTTP1: true }, handle);
// Listening alone is not ready: a fresh process's first TLS handshake and
// answer run cold code, which on a busy machine took longer than a test's
// connect limit. The port is told only once the server has answered one
// request of its own over TLS (/log, which it does not record).
server.listen(0, "127.0.0.1", () => {
  const port = server.address().port;
  const tell = () => process.stdout.write(JSON.stringify({ port }) + "\n");
  httpsGet({ host: "127.0.0.1", port, path: "/log", ca: tls.cert, agent: false }, (res) => {
    res.resume();
    res.on("end", tell);
  }).on("error", (error) => {
    process.stdout.write(JSON.stringify({ error: String(error) }) + "\n");
    process.exit(1);
  });
});

const quit = () => process.exit(0);
process.stdin.on("end", quit);
process.stdin.on("error", quit);
process.stdin.resume();
setTimeout(quit, 120_000).unref();
