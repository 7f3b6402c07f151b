// The tints of the template categories, the icons named by categories and
// templates, and the colours of difficulty chips in the wizard.
import { CalendarCheck, CheckSquare, DollarSign, FolderKanban, Target, Zap, type LucideIcon } from "lucide-react";

import type { TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";

export type CategoryStyle = { tint: string; border: string; text: string; accent: string };

export const CATEGORY_STYLES: Record<TemplateCategoryId, CategoryStyle> = {
  productivity: { tint: "bg-amber/10", border: "border-amber/40", text: "text-amber", accent: "bg-amber" },
  tasks: { tint: "bg-sage/10", border: "border-sage/40", text: "text-sage", accent: "bg-sage" },
  projects: { tint: "bg-dusty/10", border: "border-dusty/40", text: "text-dusty", accent: "bg-dusty" },
  financial: { tint: "bg-plum/10", border: "border-plum/40", text: "text-plum", accent: "bg-plum" },
  attendance: { tint: "bg-teal/10", border: "border-teal/40", text: "text-teal", accent: "bg-teal" },
};

export const CATEGORY_ICONS: Record<string, LucideIcon> = {
  Zap,
  CheckSquare,
  FolderKanban,
  DollarSign,
  CalendarCheck,
};

export function categoryIcon(name: string | undefined): LucideIcon {
  return (name && CATEGORY_ICONS[name]) || Target;
}

export const DIFFICULTY_CHIP_STYLES: Record<string, string> = {
  easy: "border-sage/40 bg-sage/10 text-sage",
  medium: "border-amber/40 bg-amber/10 text-amber",
  hard: "border-terracotta/40 bg-terracotta/10 text-terracotta",
};
