// A link in running text that opens one of the legal documents on the
// legal site, drawn as underlined text in the accent colour.
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { openLegalDocument } from "./legal-site";

export function LegalDocLink({ slug, className, children }: { slug: string; className?: string; children: ReactNode }) {
  return (
    <button type="button" className={cn("text-primary underline", className)} onClick={() => openLegalDocument(slug)}>
      {children}
    </button>
  );
}
