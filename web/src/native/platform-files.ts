// Saving files the user asked for: the platform's save dialog and file
// writing through the window shell (plugin:dialog|save answers the chosen path
// or null when cancelled; plugin:fs|write_file takes the bytes as a JSON list
// of numbers). The shell confines writes to paths the user chose.
import { invoke } from "./bridge";

export type FileFilter = { name: string; extensions: string[] };

export async function chooseSavePath(defaultPath: string, filters: FileFilter[]): Promise<string | null> {
  const chosen = await invoke<unknown>("plugin:dialog|save", { defaultPath, filters });
  return typeof chosen === "string" && chosen !== "" ? chosen : null;
}

export async function writeBytes(path: string, bytes: Uint8Array): Promise<void> {
  await invoke<null>("plugin:fs|write_file", { path, data: Array.from(bytes) });
}
