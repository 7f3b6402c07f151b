// The serial in a card's corner: the id's last three characters, else the
// card's place in its grid, else nothing.
export function awardCardSerial(id: string, index?: number): string {
  if (id.length >= 3) return `#${id.slice(-3).toUpperCase()}`;
  if (index !== undefined && Number.isFinite(index)) return `#${String(index).padStart(3, "0")}`;
  return "";
}
