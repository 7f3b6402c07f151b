// Joins class names for every component: skips falsy values, flattens lists
// and condition maps (clsx), then lets a later utility win over an earlier
// one for the same property (tailwind-merge), so a caller's `className`,
// passed last, overrides a component's default. Pure.
import { clsx, type ClassValue } from "clsx";
import { extendTailwindMerge } from "tailwind-merge";

export type { ClassValue } from "clsx";

// Our theme names that tailwind-merge cannot tell apart by shape.
const merge = extendTailwindMerge({
  extend: {
    theme: {
      shadow: ["floating"],
    },
  },
});

export function cn(...inputs: ClassValue[]): string {
  return merge(clsx(inputs));
}

// Builds the merger's tables (some 10 ms), which its first call would
// otherwise do in the middle of the first render: the start calls this while
// the session, the strings and the faces are on their way.
export function prepareClassMerge(): void {
  merge("");
}
