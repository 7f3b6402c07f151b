// Element ids are made on the client, so a shape can be drawn, moved and
// deleted before the service has seen it: UUID version 4 from the platform's
// cryptographic source, or from Math.random where there is none, with the
// version nibble and the variant bits set either way.

function randomBytes(): Uint8Array {
  const bytes = new Uint8Array(16);
  const source = globalThis.crypto;
  if (source && typeof source.getRandomValues === "function") return source.getRandomValues(bytes);
  for (let i = 0; i < 16; i += 1) bytes[i] = Math.floor(Math.random() * 256);
  return bytes;
}

export function uuidFromBytes(input: Uint8Array): string {
  const bytes = Uint8Array.from(input.subarray(0, 16));
  bytes[6] = (bytes[6]! & 0x0f) | 0x40;
  bytes[8] = (bytes[8]! & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

export function newElementId(): string {
  return uuidFromBytes(randomBytes());
}
