// The platform services a certificate's two actions use, through the window
// shell: the temporary folder and path joining (the e-mail draft goes
// there), writing files, opening the draft in its default program and a
// `mailto:` address in the mail program, and the save dialog. Each call
// answers or fails; the actions decide what the user is told.
import { invoke } from "../../../native/bridge";
import { chooseSavePath, writeBytes, type FileFilter } from "../../../native/platform-files";

// The shell's number for the system temporary folder.
const TEMP_DIRECTORY = 12;

export type CertificatePlatform = {
  tempDir(): Promise<string>;
  joinPath(...parts: string[]): Promise<string>;
  writeTextFile(path: string, text: string): Promise<void>;
  openPath(path: string): Promise<void>;
  openMailto(url: string): Promise<void>;
  chooseSavePath(defaultPath: string, filters: FileFilter[]): Promise<string | null>;
  writeBytes(path: string, bytes: Uint8Array): Promise<void>;
};

async function text(cmd: string, args: Record<string, unknown>): Promise<string> {
  const answer = await invoke<unknown>(cmd, args);
  if (typeof answer !== "string" || answer === "") throw new Error(`${cmd} answered no path`);
  return answer;
}

export const certificatePlatform: CertificatePlatform = {
  tempDir: () => text("plugin:path|resolve_directory", { directory: TEMP_DIRECTORY }),
  joinPath: (...paths) => text("plugin:path|join", { paths }),
  writeTextFile: async (path, data) => {
    await invoke<null>("plugin:fs|write_text_file", { path, data });
  },
  openPath: async (path) => {
    await invoke<null>("plugin:opener|open_path", { path });
  },
  // Only mail addresses: nothing else is ever handed to the opener from here.
  openMailto: async (url) => {
    if (!/^mailto:/i.test(url)) throw new Error("not a mail address");
    await invoke<null>("plugin:opener|open_url", { url });
  },
  chooseSavePath,
  writeBytes,
};
