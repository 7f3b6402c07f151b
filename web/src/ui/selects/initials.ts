// Initials for the avatar circles of the pickers.

function words(name: string): string[] {
  return name.trim().split(/\s+/u).filter(Boolean);
}

const first = (word: string | undefined) => (word ? Array.from(word)[0]! : "");

// The first letters of the first and last words, or the first two letters
// of a single word.
export function initialsOf(name: string): string {
  const w = words(name);
  if (w.length === 0) return "";
  if (w.length === 1) return Array.from(w[0]!).slice(0, 2).join("").toUpperCase();
  return (first(w[0]) + first(w[w.length - 1])).toUpperCase();
}

// The first letters of the first two words.
export function leadingInitials(name: string): string {
  const w = words(name);
  return (first(w[0]) + first(w[1])).toUpperCase();
}
