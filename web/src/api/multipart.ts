// A multipart/form-data body as bytes, so uploads can cross the HTTP bridge
// like every other request. Field names and file names are ours or the
// user's; quotes and line breaks in them are escaped so they cannot end the
// part header early and smuggle in parts or headers of their own.

export type MultipartField =
  | { name: string; value: string }
  | { name: string; file: Blob; fileName: string };

export type MultipartBody = { contentType: string; bytes: Uint8Array };

function headerText(text: string): string {
  return text.replace(/\r/g, "%0D").replace(/\n/g, "%0A").replace(/"/g, "%22");
}

function randomBoundary(): string {
  const bytes = new Uint8Array(16);
  crypto.getRandomValues(bytes);
  return `----corvane${Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("")}`;
}

async function blobBytes(blob: Blob): Promise<Uint8Array> {
  return new Uint8Array(await blob.arrayBuffer());
}

export async function encodeMultipart(
  fields: readonly MultipartField[],
  boundary: string = randomBoundary(),
): Promise<MultipartBody> {
  const encoder = new TextEncoder();
  const parts: Uint8Array[] = [];
  for (const field of fields) {
    let head = `--${boundary}\r\nContent-Disposition: form-data; name="${headerText(field.name)}"`;
    if ("file" in field) {
      const type = field.file.type || "application/octet-stream";
      head += `; filename="${headerText(field.fileName)}"\r\nContent-Type: ${headerText(type)}\r\n\r\n`;
      parts.push(encoder.encode(head), await blobBytes(field.file), encoder.encode("\r\n"));
    } else {
      parts.push(encoder.encode(`${head}\r\n\r\n${field.value}\r\n`));
    }
  }
  parts.push(encoder.encode(`--${boundary}--\r\n`));
  const total = parts.reduce((n, p) => n + p.length, 0);
  const bytes = new Uint8Array(total);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return { contentType: `multipart/form-data; boundary=${boundary}`, bytes };
}
