// Saving files the user asked for: the platform's save dialog and file
// writing through the window shell (plugin:dialog|save answers the chosen path
// or null when cancelled; plugin:fs|write_file takes the bytes as a JSON list
// of numbers). The shell confines writes to paths the user chose and to the
// program's private temporary folder, the only folder it names, and opens in
// their default program only drafts written there.
import { invoke } from "./bridge";

export type FileFilter = { name: string; extensions: string[] };

export async function chooseSavePath(defaultPath: string, filters: FileFilter[]): Promise<string | null> {
  const chosen = await invoke<unknown>("plugin:dialog|save", { defaultPath, filters });
  return typeof chosen === "string" && chosen !== "" ? chosen : null;
}

export async function writeBytes(path: string, bytes: Uint8Array): Promise<void> {
  await invoke<null>("plugin:fs|write_file", { path, data: Array.from(bytes) });
}

export async function writeTextFile(path: string, text: string): Promise<void> {
  await invoke<null>("plugin:fs|write_text_file", { path, data: text });
}

// The shell's number for the system temporary folder.
const TEMP_DIRECTORY = 12;

async function pathAnswer(cmd: string, args: Record<string, unknown>): Promise<string> {
  const answer = await invoke<unknown>(cmd, args);
  if (typeof answer !== "string" || answer === "") throw new Error(`${cmd} answered no path`);
  return answer;
}

export const temporaryFolder = (): Promise<string> => pathAnswer("plugin:path|resolve_directory", { directory: TEMP_DIRECTORY });

export const joinPath = (...paths: string[]): Promise<string> => pathAnswer("plugin:path|join", { paths });

export async function openInDefaultProgram(path: string): Promise<void> {
  await invoke<null>("plugin:opener|open_path", { path });
}
