// A loopback HTTP proxy for the HTTP bridge's test of the proxy settings: it
// tunnels CONNECT requests to 127.0.0.1 only and answers GET /connects with
// the targets it tunnelled to. Prints {"port": N} once listening; ends when
// its standard input closes, and in any case after two minutes.
import { createServer } from "node:http";
import { connect } from "node:net";

const targets = [];
const server = createServer((req, res) => {
  res.writeHead(req.url === "/connects" ? 200 : 404, { "content-type": "application/json" });
  res.end(JSON.stringify(targets));
});
server.on("connect", (req, client, head) => {
  const [host, port] = req.url.split(":");
  if (host !== "127.0.0.1") {
    client.end("HTTP/1.1 403 Forbidden\r\n\r\n");
    return;
  }
  targets.push(req.url);
  const upstream = connect(Number(port), host, () => {
    client.write("HTTP/1.1 200 Connection Established\r\n\r\n");
    upstream.write(head);
    upstream.pipe(client);
    client.pipe(upstream);
  });
  upstream.on("error", () => client.destroy());
  client.on("error", () => upstream.destroy());
});
server.listen(0, "127.0.0.1", () => process.stdout.write(JSON.stringify({ port: server.address().port }) + "\n"));

const quit = () => process.exit(0);
process.stdin.on("end", quit);
process.stdin.on("error", quit);
process.stdin.resume();
setTimeout(quit, 120_000).unref();
