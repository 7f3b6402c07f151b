// `SettingsPage`: the user's own preferences and the switches of the timer's
// activity detection, one card per section in the order of `SETTINGS_SECTIONS`.
// Every change takes effect at once; there is no save button for the page.
import { useId, type ComponentType } from "react";
import { useTranslation } from "react-i18next";

import { PageHeader } from "../../ui/frame/page-header";
import { AboutSection } from "./about-section";
import { ActivityDetectionSection } from "./activity-detection-section";
import { AppearanceSection } from "./appearance-section";
import { ApplicationSection } from "./application-section";
import { CompanySection } from "./company-section";
import { NotificationsSection } from "./notifications-section";
import { ConnectionsSection, TwoFactorCard } from "./security";
import { TrackingRulesSection } from "./tracking-rules-section";

// The sections the settings tour explains, by section id.
const TOUR_ANCHORS: Readonly<Record<string, string>> = {
  appearance: "settings-theme",
  notifications: "settings-notifications",
  "activity-detection": "settings-activity",
  about: "settings-about",
};

// The two-factor card under the page's "Security" heading.
function SecuritySection() {
  const { t } = useTranslation("settings");
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} className="space-y-2">
      <h2 id={headingId} className="px-1 text-sm font-semibold text-muted-foreground">
        {t("securityHeading")}
      </h2>
      <TwoFactorCard />
    </section>
  );
}

// Top to bottom. A section is a component of its own with no props.
export const SETTINGS_SECTIONS: ReadonlyArray<{ id: string; Section: ComponentType }> = [
  { id: "appearance", Section: AppearanceSection },
  { id: "security", Section: SecuritySection },
  { id: "connections", Section: ConnectionsSection },
  { id: "tracking", Section: TrackingRulesSection },
  { id: "company", Section: CompanySection },
  { id: "application", Section: ApplicationSection },
  { id: "notifications", Section: NotificationsSection },
  { id: "activity-detection", Section: ActivityDetectionSection },
  { id: "about", Section: AboutSection },
];

export function SettingsPage() {
  const { t } = useTranslation("settings");
  return (
    <div className="@container/page flex min-h-full flex-col px-6 pb-8 xl:px-8">
      <PageHeader title={t("pageTitle")} subtitle={t("pageSubtitle")} />
      <div className="mx-auto w-full max-w-4xl space-y-4 pt-4">
        {SETTINGS_SECTIONS.map(({ id, Section }) => (
          <div key={id} data-settings-section={id} data-tour={TOUR_ANCHORS[id]}>
            <Section />
          </div>
        ))}
      </div>
    </div>
  );
}
