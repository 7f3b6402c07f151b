// The file in which the user keeps the backup codes of a new two-factor
// enrolment: a fixed plain-text layout, saved where the user chooses in the
// platform's save dialog. Cancelling the dialog saves nothing.
import { chooseSavePath, writeTextFile } from "../../../native/platform-files";

export const BACKUP_CODES_FILE_NAME = "corvane-backup-codes.txt";

export function backupCodesText(email: string, codes: readonly string[], now: Date): string {
  const lines = [
    `Corvane — backup codes for ${email}`,
    `Generated ${now.toISOString()}`,
    "Each code is single-use. Store them somewhere safe.",
    "",
    ...codes,
  ];
  return lines.map((line) => `${line}\n`).join("");
}

// Answers whether a file was written.
export async function saveBackupCodes(email: string, codes: readonly string[], filterName: string): Promise<boolean> {
  const chosen = await chooseSavePath(BACKUP_CODES_FILE_NAME, [{ name: filterName, extensions: ["txt"] }]);
  if (chosen === null) return false;
  await writeTextFile(chosen, backupCodesText(email, codes, new Date()));
  return true;
}
