# The WebView never leaves its page: "waterlab:quit" closes the app, and web addresses go to the system browser.
.class public Lorg/waterlab/LinkHandler;
.super Landroid/webkit/WebViewClient;

.field private final activity:Landroid/app/Activity;

.method public constructor <init>(Landroid/app/Activity;)V
    .locals 0
    invoke-direct {p0}, Landroid/webkit/WebViewClient;-><init>()V
    iput-object p1, p0, Lorg/waterlab/LinkHandler;->activity:Landroid/app/Activity;
    return-void
.end method

.method public shouldOverrideUrlLoading(Landroid/webkit/WebView;Ljava/lang/String;)Z
    .locals 4
    iget-object v0, p0, Lorg/waterlab/LinkHandler;->activity:Landroid/app/Activity;

    const-string v1, "waterlab:quit"
    invoke-virtual {v1, p2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v1
    if-eqz v1, :link
    invoke-virtual {v0}, Landroid/app/Activity;->finishAndRemoveTask()V
    goto :handled

    :link
    invoke-static {p2}, Landroid/webkit/URLUtil;->isNetworkUrl(Ljava/lang/String;)Z
    move-result v1
    if-eqz v1, :handled
    invoke-static {p2}, Landroid/net/Uri;->parse(Ljava/lang/String;)Landroid/net/Uri;
    move-result-object v2
    const-string v3, "android.intent.action.VIEW"
    new-instance v1, Landroid/content/Intent;
    invoke-direct {v1, v3, v2}, Landroid/content/Intent;-><init>(Ljava/lang/String;Landroid/net/Uri;)V
    :opening
    invoke-virtual {v0, v1}, Landroid/app/Activity;->startActivity(Landroid/content/Intent;)V
    :opened
    # A device without a browser simply stays in the laboratory.
    .catch Landroid/content/ActivityNotFoundException; {:opening .. :opened} :no_browser

    :handled
    const/4 v0, 0x1
    return v0

    :no_browser
    move-exception v0
    goto :handled
.end method
