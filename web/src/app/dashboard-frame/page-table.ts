// The shape of the dashboard window's page table and what is derived from it.
// One row per page: its address, its title key, the access guard that admits
// a user to it, and for pages with a sidebar entry the icon and the section.
// A built page names the chunk that carries it and the translation namespaces
// it draws with; a row without a chunk shows its pending frame. Because the
// route guard and the sidebar read the same `guard`, the sidebar offers a page
// exactly when its address would admit the user.
import type { LucideIcon } from "lucide-react";
import type { ComponentType } from "react";

import type { PermissionChecks } from "../../domains/people/permissions/permission-checks";

export const SIDEBAR_SECTIONS = ["groupWork", "groupOrganization", "groupBusiness"] as const;
export type SidebarSection = (typeof SIDEBAR_SECTIONS)[number];

export type PageLoader = () => Promise<ComponentType>;

export type PageRow = {
  // Relative to the window's root; null is the root itself.
  path: string | null;
  titleKey: string;
  guard?: (p: PermissionChecks) => boolean;
  sidebar?: { section: SidebarSection; icon: LucideIcon };
  load?: PageLoader;
  namespaces?: readonly string[];
};

export type PageTable = readonly PageRow[];

export type SidebarItem = { label: string; path: string; icon: LucideIcon };
export type SidebarGroup = { label: SidebarSection; items: SidebarItem[] };

export function pageAddress(row: PageRow): string {
  return row.path === null ? "/" : `/${row.path}`;
}

export function pageAdmits(row: PageRow, p: PermissionChecks): boolean {
  return row.guard ? row.guard(p) : true;
}

// The sidebar's sections in their fixed order, each with the entries the user
// may open in table order; a section with nothing to offer is left out.
export function visibleGroups(table: PageTable, p: PermissionChecks): SidebarGroup[] {
  return SIDEBAR_SECTIONS.map((section) => ({
    label: section,
    items: table
      .filter((row) => row.sidebar?.section === section && pageAdmits(row, p))
      .map((row) => ({ label: row.titleKey, path: pageAddress(row), icon: row.sidebar!.icon })),
  })).filter((g) => g.items.length > 0);
}
