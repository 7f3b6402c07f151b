// The platform services a certificate's two actions use, through the window
// shell: the temporary folder and path joining (the e-mail draft goes
// there), writing files, opening the draft in its default program and a
// `mailto:` address in the mail program, and the save dialog. Each call
// answers or fails; the actions decide what the user is told.
import { invoke } from "../../../native/bridge";
import { chooseSavePath, joinPath, openInDefaultProgram, temporaryFolder, writeBytes, writeTextFile, type FileFilter } from "../../../native/platform-files";

export type CertificatePlatform = {
  tempDir(): Promise<string>;
  joinPath(...parts: string[]): Promise<string>;
  writeTextFile(path: string, text: string): Promise<void>;
  openPath(path: string): Promise<void>;
  openMailto(url: string): Promise<void>;
  chooseSavePath(defaultPath: string, filters: FileFilter[]): Promise<string | null>;
  writeBytes(path: string, bytes: Uint8Array): Promise<void>;
};

export const certificatePlatform: CertificatePlatform = {
  tempDir: temporaryFolder,
  joinPath,
  writeTextFile,
  openPath: openInDefaultProgram,
  // Only mail addresses: nothing else is ever handed to the opener from here.
  // Unlike the links' opener this one reports a failure: the share falls
  // back on it and says when it failed too.
  openMailto: async (url) => {
    if (!/^mailto:/i.test(url)) throw new Error("not a mail address");
    await invoke<null>("plugin:opener|open_url", { url });
  },
  chooseSavePath,
  writeBytes,
};
