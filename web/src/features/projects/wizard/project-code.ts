// The code a project gets from its name until the user writes one: the
// first three letters or digits of each word, upper-cased and joined by
// "-", at most 12 characters. Only ASCII letters and digits count.

const CODE_MAX_LENGTH = 12;

export function projectCodeFromName(name: string): string {
  const words = name
    .replace(/[^A-Za-z0-9\s]/g, "")
    .trim()
    .split(/\s+/)
    .filter((word) => word !== "");
  return words
    .map((word) => word.slice(0, 3).toUpperCase())
    .join("-")
    .slice(0, CODE_MAX_LENGTH);
}

// The code follows the name while the user has not written one of their own.
export function codeAfterRename(code: string, previousName: string, nextName: string): string {
  if (code === "" || code === projectCodeFromName(previousName)) return projectCodeFromName(nextName);
  return code;
}
