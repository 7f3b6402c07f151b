// Rules the create steps share: the name rule, the duplicate check against
// the workspace's existing names, the e-mail shape, and the created item
// added to the wizard's lists (the first of a kind also fills the single
// fields). Pure.
import type { CreatedItem } from "../../stores/onboarding/onboarding-store";

export const MIN_NAME_LENGTH = 2;

export function nameTooShort(name: string): boolean {
  return name.trim().length < MIN_NAME_LENGTH;
}

export function isDuplicateName(name: string, existing: readonly (string | undefined)[]): boolean {
  const wanted = name.trim().toLowerCase();
  return existing.some((other) => (other ?? "").trim().toLowerCase() === wanted);
}

// One or more characters other than blanks and at-signs, an at-sign, more of
// them, a dot and more of them.
export function isEmail(text: string): boolean {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(text.trim());
}

export function appended(list: readonly CreatedItem[] | undefined, item: CreatedItem): CreatedItem[] {
  return [...(list ?? []), item];
}
