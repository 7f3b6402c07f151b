// `PortalDomainSettings`: where the client portal answers, and the custom
// domains it may also answer at. Owners and administrators attach, verify
// and remove domains; everyone else only sees them. The DNS records come only
// from this visit's attach and verify answers, as the overview does not carry
// them.
import { Check, Copy, Loader2 } from "lucide-react";
import { useEffect, useState } from "react";

import { serviceErrorMessage } from "../../../api/api-error";
import {
  normaliseDomain,
  useAttachPortalDomain,
  usePortalDomain,
  useRemovePortalDomain,
  useVerifyPortalDomain,
  type VerificationRecord,
} from "../../../api/resources/clients/portal";
import { cn } from "../../../lib/cn";
import { usePermissions } from "../../people/permissions/use-permissions";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { buttonPrimary, buttonSecondary, card, chip, field } from "../../../ui/design/recipes";

const STATUS_CHIPS: Readonly<Record<string, [label: string, tone: string]>> = {
  active: ["Active", "bg-primary/15 text-primary"],
  pending: ["Pending verification", "bg-amber-500/15 text-amber-600"],
  error: ["Error", "bg-destructive/15 text-destructive"],
};

export const recordPurposeLabel = (purpose: string) => (purpose === "cname" ? "Routes traffic" : "Validates ownership");

// A sample sub-domain of the company's own domain, taken from the signed-in
// user's address.
export function sampleDomain(email: string | null | undefined): string {
  const at = (email ?? "").lastIndexOf("@");
  const own = at >= 0 ? normaliseDomain((email ?? "").slice(at + 1)) : "";
  return `portal.${own || "example.com"}`;
}

function CopyButton({ text }: { text: string }) {
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), 1500);
    return () => clearTimeout(timer);
  }, [copied]);
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(text);
      setCopied(true);
    } catch {
      toast.error("Could not copy to clipboard");
    }
  };
  return (
    <button type="button" className={cn(buttonSecondary, "h-7 gap-1 px-2 text-xs")} onClick={() => void copy()}>
      {copied ? <Check aria-hidden="true" className="h-3 w-3" /> : <Copy aria-hidden="true" className="h-3 w-3" />}
      {copied ? "Copied" : "Copy"}
    </button>
  );
}

function Records({ records }: { records: readonly VerificationRecord[] }) {
  return (
    <div className="mt-2 flex flex-col gap-2 rounded-md bg-muted/40 p-2 text-xs">
      <p className="font-medium">Add these DNS records at your registrar</p>
      {records.map((r, i) => (
        <div key={`${r.type}:${r.name}:${i}`} className="flex flex-col gap-1" aria-label={`${r.type} record`}>
          <p>
            <span className="font-mono font-semibold">{r.type}</span>{" "}
            <span className="text-muted-foreground">{recordPurposeLabel(r.purpose)}</span>
          </p>
          {(
            [
              ["Name", r.name],
              ["Value", r.value],
            ] as const
          ).map(([label, value]) => (
            <div key={label} className="flex items-center gap-2">
              <span className="w-12 shrink-0 text-muted-foreground">{label}</span>
              <code className="min-w-0 flex-1 truncate rounded bg-background px-1.5 py-0.5">{value}</code>
              <CopyButton text={value} />
            </div>
          ))}
        </div>
      ))}
    </div>
  );
}

const spin = <Loader2 aria-hidden="true" className="h-3 w-3 animate-spin" />;

export function PortalDomainSettings() {
  const overview = usePortalDomain();
  const checks = usePermissions();
  const email = useAuthStore((s) => s.employee?.email);
  const permitted = checks.isAtLeast("cLevelExecutive");
  const attach = useAttachPortalDomain();
  const verify = useVerifyPortalDomain();
  const remove = useRemovePortalDomain();
  const [text, setText] = useState("");
  const [records, setRecords] = useState<Record<string, VerificationRecord[]>>({});
  const [busy, setBusy] = useState<Record<string, "verify" | "remove">>({});

  if (overview.isLoading) {
    return <Loader2 aria-label="Loading" className="h-5 w-5 animate-spin text-muted-foreground" />;
  }
  const data = overview.data;
  if (overview.isError || !data) {
    return <p className="text-sm text-destructive">Couldn&apos;t load portal domain settings. Please try again.</p>;
  }

  const provisioning = data.provisioning_configured === true;
  const typed = normaliseDomain(text);
  const canAdd = provisioning && !attach.isPending && typed !== "";
  const keep = (domain: string, list: VerificationRecord[] | undefined) =>
    setRecords((all) => ({ ...all, [domain]: list ?? [] }));
  const mark = (domain: string, what: "verify" | "remove" | null) =>
    setBusy((all) => {
      const next = { ...all };
      if (what) next[domain] = what;
      else delete next[domain];
      return next;
    });

  const add = () => {
    if (!canAdd) return;
    attach.mutate(typed, {
      onSuccess: (answer) => {
        keep(answer?.domain ? normaliseDomain(answer.domain) : typed, answer?.verification_records);
        setText("");
        toast.success("Domain added — add the DNS records below to verify it.");
      },
      onError: (error) => toast.error(serviceErrorMessage(error, "Could not add the domain.")),
    });
  };

  const check = (domain: string) => {
    mark(domain, "verify");
    verify.mutate(domain, {
      onSuccess: (answer) => {
        keep(domain, answer?.verification_records);
        if (answer?.status === "active") toast.success("Domain verified and active.");
        else toast.info("Still pending — DNS changes can take a while to propagate.");
      },
      onError: (error) => toast.error(serviceErrorMessage(error, "Could not check the domain status.")),
      onSettled: () => mark(domain, null),
    });
  };

  const drop = (domain: string) => {
    mark(domain, "remove");
    remove.mutate(domain, {
      onSuccess: () => {
        setRecords((all) => {
          const next = { ...all };
          delete next[domain];
          return next;
        });
        toast.success("Domain removed.");
      },
      onError: (error) => toast.error(serviceErrorMessage(error, "Could not remove the domain.")),
      onSettled: () => mark(domain, null),
    });
  };

  const domains = data.domains ?? [];
  return (
    <div className="flex flex-col gap-4 text-sm">
      <section className={cn(card, "flex flex-col gap-2 p-4")} aria-labelledby="portal-address-title">
        <h3 id="portal-address-title" className="font-semibold">
          Your portal address
        </h3>
        <p className="text-muted-foreground">
          Your clients reach their portal here. This is the address we put in invite and password emails.
        </p>
        {data.portal_host ? (
          <div className="flex items-center gap-2">
            <code className="min-w-0 flex-1 truncate rounded bg-muted px-2 py-1">{data.portal_host}</code>
            <CopyButton text={`https://${data.portal_host}`} />
          </div>
        ) : (
          <p className="text-muted-foreground">Portal hosting isn&apos;t configured yet — please contact support.</p>
        )}
        {data.subdomain_host && data.subdomain_host !== data.portal_host && (
          <p className="text-xs text-muted-foreground">
            Also reachable at {data.subdomain_host} — the free subdomain keeps working.
          </p>
        )}
      </section>

      <section className={cn(card, "flex flex-col gap-3 p-4")} aria-labelledby="portal-custom-title">
        <h3 id="portal-custom-title" className="font-semibold">
          Custom domain
        </h3>
        {!provisioning && (
          <p role="alert" className="rounded-md bg-amber-500/15 px-3 py-2 text-amber-700">
            Custom domain provisioning isn&apos;t available right now. Please try again later.
          </p>
        )}
        {!permitted && <p className="text-muted-foreground">Only workspace owners and admins can manage custom domains.</p>}
        <ul className="flex flex-col gap-2">
          {domains.map((d) => {
            const [label, tone] = STATUS_CHIPS[d.status] ?? [d.status, "bg-muted text-muted-foreground"];
            const known = records[d.domain];
            return (
              <li key={d.domain} aria-label={d.domain} className="rounded-md border border-border p-3">
                <div className="flex flex-wrap items-center gap-2">
                  <span className="font-medium">{d.domain}</span>
                  <span className={cn(chip.sm, "border-transparent", tone)}>{label}</span>
                  {permitted && (
                    <span className="ml-auto flex gap-2">
                      <button
                        type="button"
                        className={cn(buttonSecondary, "h-7 gap-1 px-2 text-xs")}
                        disabled={Boolean(busy[d.domain])}
                        onClick={() => check(d.domain)}
                      >
                        {busy[d.domain] === "verify" && spin}
                        {d.status === "active" ? "Re-check" : "Verify / show records"}
                      </button>
                      <button
                        type="button"
                        className={cn(buttonSecondary, "h-7 gap-1 px-2 text-xs text-destructive")}
                        disabled={Boolean(busy[d.domain])}
                        onClick={() => drop(d.domain)}
                      >
                        {busy[d.domain] === "remove" && spin}
                        Remove
                      </button>
                    </span>
                  )}
                </div>
                {d.error && <p className="mt-1 text-xs text-destructive">{d.error}</p>}
                {known && known.length > 0 && <Records records={known} />}
              </li>
            );
          })}
        </ul>
        {permitted && (
          <div className="flex flex-col gap-1">
            <label htmlFor="portal-domain-new" className="text-xs font-medium">
              Add a custom domain
            </label>
            <div className="flex gap-2">
              <input
                id="portal-domain-new"
                className={cn(field, "flex-1")}
                placeholder={sampleDomain(email)}
                value={text}
                disabled={!provisioning}
                onChange={(e) => setText(e.target.value)}
                onKeyDown={(e) => {
                  if (e.key === "Enter") {
                    e.preventDefault();
                    add();
                  }
                }}
              />
              <button type="button" className={cn(buttonPrimary, "gap-1")} disabled={!canAdd} onClick={add}>
                {attach.isPending && spin}
                Add
              </button>
            </div>
            {data.cname_target && (
              <p className="text-xs text-muted-foreground">
                You&apos;ll point a CNAME at {data.cname_target} and add a validation record.
              </p>
            )}
          </div>
        )}
      </section>
    </div>
  );
}
