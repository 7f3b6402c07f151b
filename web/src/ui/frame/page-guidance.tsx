// What the page frame asks about the current route: whether it has a guided
// tour (and how to ask for it), its page help, and whether a named
// management permission check passes. The dashboard layout provides these
// from the onboarding store and the permission checks; without a provider a
// page has no tour and no help.
import { createContext, useContext } from "react";

export type PageHelpFeature = { icon: string; title: string; description: string };

// Every text is a key of the `onboarding` namespace; the feature lists come
// already filtered for the user.
export type PageHelp = {
  title: string;
  subtitle?: string;
  description: string;
  features: PageHelpFeature[];
  managementPermission?: string;
  managementFeatures?: PageHelpFeature[];
  quickAction?: { label: string; route?: string };
};

export type PageGuidance = {
  hasTour: (route: string) => boolean;
  requestTour: () => void;
  pageHelp: (route: string) => PageHelp | null;
  passes: (check: string) => boolean;
};

export const NO_GUIDANCE: PageGuidance = {
  hasTour: () => false,
  requestTour: () => {},
  pageHelp: () => null,
  passes: () => false,
};

export const PageGuidanceContext = createContext<PageGuidance>(NO_GUIDANCE);

export function usePageGuidance(): PageGuidance {
  return useContext(PageGuidanceContext);
}
