// Reading the contacts tab's lists: which portal user an e-mail belongs to,
// the contacts a search leaves, and the initials on a contact's avatar. Pure.
import type { ContactView } from "../detail/client-view";

export type PortalUser = { _id: string; email: string; totp_enabled: boolean };

type Loose = Record<string, unknown>;
const text = (value: unknown) => (typeof value === "string" ? value : "");

export function portalUsersOf(list: readonly unknown[]): PortalUser[] {
  return list.map((raw) => {
    const u = (raw && typeof raw === "object" ? raw : {}) as Loose;
    return { _id: text(u._id) || text(u.id), email: text(u.email), totp_enabled: u.totp_enabled === true };
  });
}

// E-mails match whatever their case; an empty one belongs to nobody.
export function portalUserOf(email: string, users: readonly PortalUser[]): PortalUser | undefined {
  const wanted = email.trim().toLowerCase();
  if (wanted === "") return undefined;
  return users.find((u) => u.email.trim().toLowerCase() === wanted);
}

export function visibleContacts(contacts: readonly ContactView[], search: string): readonly ContactView[] {
  const needle = search.trim().toLowerCase();
  if (needle === "") return contacts;
  return contacts.filter((c) => [c.name, c.email, c.job_title].some((field) => field.toLowerCase().includes(needle)));
}

const firstLetter = (word: string) => Array.from(word.trim())[0] ?? "";

export function contactInitials(contact: Pick<ContactView, "first_name" | "last_name" | "name">): string {
  const own = firstLetter(contact.first_name) + firstLetter(contact.last_name);
  if (own !== "") return own.toUpperCase();
  const words = contact.name.split(" ").filter((w) => w.trim() !== "");
  const fromName = words.slice(0, 2).map(firstLetter).join("");
  return fromName === "" ? "?" : fromName.toUpperCase();
}
