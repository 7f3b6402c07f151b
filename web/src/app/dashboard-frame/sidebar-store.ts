// `useSidebarStore`: whether the dashboard sidebar is collapsed. Lives as long
// as the page (not kept across restarts). Render thread only.
import { create } from "zustand";

export type SidebarState = {
  collapsed: boolean;
  toggle(): void;
  setCollapsed(collapsed: boolean): void;
};

export const useSidebarStore = create<SidebarState>((set) => ({
  collapsed: false,
  toggle: () => set((s) => ({ collapsed: !s.collapsed })),
  setCollapsed: (collapsed) => set({ collapsed }),
}));
