// The initials of a person's name on the avatar circles: the first letters
// of the first and the last word (one letter for a one-word name), upper-
// cased; "?" for an empty name.
export function firstLastInitials(name: string | null | undefined): string {
  const words = (name ?? "").trim().split(/\s+/u).filter(Boolean);
  if (words.length === 0) return "?";
  const letter = (word: string) => Array.from(word)[0] ?? "";
  const last = words.length > 1 ? letter(words[words.length - 1]!) : "";
  return (letter(words[0]!) + last).toUpperCase();
}
