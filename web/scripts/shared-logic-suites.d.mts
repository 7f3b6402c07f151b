export const STATELESS_PACKAGES: RegExp[];
export const FRESH_PACKAGES: string[];
export const FRESH_PACKAGE_PATTERNS: RegExp[];
export const SUITE_TOUCHES_SHARED_STATE: RegExp;
export const MODULE_TOUCHES_SHARED_STATE: RegExp;
export function sharedLogicSuites(root: string): { shared: string[]; apart: string[] };
export type ShareRules = {
  suffix: string;
  packages: RegExp[];
  suiteTouches: (text: string) => boolean;
  moduleTouches: (text: string, file: string) => boolean;
};
export function partitionSuites(root: string, rules: ShareRules): { shared: string[]; apart: string[] };
