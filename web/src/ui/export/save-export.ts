// Hands an export to the platform: the save dialog proposes the name and the
// filters, and the bytes are made and written only once a path was chosen,
// so a cancelled dialog costs nothing. Resolves false when cancelled; a
// failure to make or write the file rejects.
import { chooseSavePath, writeBytes, type FileFilter } from "../../native/platform-files";

export async function saveExport(
  defaultPath: string,
  filters: FileFilter[],
  produce: () => Uint8Array | Promise<Uint8Array>,
): Promise<boolean> {
  const path = await chooseSavePath(defaultPath, filters);
  if (path === null) return false;
  await writeBytes(path, await produce());
  return true;
}
