// The icons that page help may name, by name; another name shows none.
import type { LucideIcon } from "lucide-react";

import * as PAGE_HELP_ICONS from "./page-help-icon-set";

const ICONS: Readonly<Record<string, LucideIcon>> = PAGE_HELP_ICONS;

export function pageHelpIcon(name: string): LucideIcon | null {
  return Object.hasOwn(ICONS, name) ? ICONS[name]! : null;
}
