/// <reference types="vite/client" />

// The open-source notices, written at build time (scripts/open-source-notices.mjs).
declare module "virtual:corvane-open-source-notices" {
  export const webNotices: string;
  export const nativeNotices: string;
}
