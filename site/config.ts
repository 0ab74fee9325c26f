// Settings of the published site, in one place. An address left undefined is not known yet: the page leaves
// out whatever would link to it rather than point somewhere made up.

export interface Repository {
  /** Web address of the repository. */
  url: string;
  /** Owner and name joined by "/", shown as the link text. */
  name: string;
}

export interface SiteConfig {
  /** The public web site's origin ("https://" and host), used for canonical links; undefined leaves them out. */
  publicOrigin: string | undefined;
  /** Version of the desktop app that the download page offers. */
  appVersion: string;
  /** Where the problem content is published. */
  contentRepository: Repository | undefined;
  /** Licence of the problem content, as its name reads in a sentence. */
  contentLicence: string;
  /** The support menu's tip pages. */
  tips: { koFi: string | undefined; gitHubSponsors: string | undefined };
  /** Installer addresses on the public web site; undefined leaves that platform's button out. */
  downloads: { windows: string | undefined; mac: string | undefined };
}

const appVersion = "0.1.0";

export const SITE: SiteConfig = {
  publicOrigin: undefined,
  appVersion,
  contentRepository: undefined,
  contentLicence: "MIT License",
  tips: { koFi: undefined, gitHubSponsors: undefined },
  // No installer is published yet; an address set here must name a file that is really served.
  downloads: { windows: undefined, mac: undefined },
};
