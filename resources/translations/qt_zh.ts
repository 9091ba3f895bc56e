<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AskpassWindow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Administrator Password</source>
        <translation>管理员密码</translation>
    </message>
    <message>
        <source>Quillmere needs administrator rights to prepare the drive.
Enter the administrator password:</source>
        <translation>Quillmere 需要管理员权限来准备驱动器。
请输入管理员密码：</translation>
    </message>
</context>
<context>
    <name>CAboutusDialog</name>
    <message>
        <source>About Quillmere</source>
        <translation>关于 Quillmere</translation>
    </message>
    <message>
        <source>&lt;p&gt;Quillmere burns ISO images to USB drives and discs, extracts their content, creates new images from files and folders, edits existing images and copies discs to image files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quillmere 可以将 ISO 镜像刻录到 U 盘和光盘，提取镜像内容，用文件和文件夹创建新镜像，编辑现有镜像，并将光盘复制为镜像文件。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 The Quillmere developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;版权所有 &amp;copy; 2026 Quillmere 开发者。保留所有权利。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please visit offical site: </source>
        <translation>请访问官方网站: </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>No web browser could be started. The site is at %1.</source>
        <translation>无法启动网页浏览器。网站地址为 %1。</translation>
    </message>
</context>
<context>
    <name>CBurnDialog</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Burn</source>
        <translation>刻录</translation>
    </message>
    <message>
        <source>ISO Image:</source>
        <translation>ISO 镜像：</translation>
    </message>
    <message>
        <source>Create A Bootable DVD/CD</source>
        <translation>制作可启动 DVD/CD</translation>
    </message>
    <message>
        <source>Select a target disc then click BURN button</source>
        <translation>选择目标光盘，然后点击“刻录”按钮</translation>
    </message>
    <message>
        <source>Create A Bootable USB</source>
        <translation>制作可启动 U 盘</translation>
    </message>
    <message>
        <source>Select a target USB then click BURN button</source>
        <translation>选择目标 U 盘，然后点击“刻录”按钮</translation>
    </message>
    <message>
        <source>Partition Style</source>
        <translation>分区类型</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Volume Label</source>
        <translation>卷标</translation>
    </message>
    <message>
        <source>MBR(for legacy BIOS/CSM boot)</source>
        <translation>MBR（用于传统 BIOS/CSM 启动）</translation>
    </message>
    <message>
        <source>GPT(required for UEFI boot)</source>
        <translation>GPT（UEFI 启动所需）</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Burning the disc...</source>
        <translation>正在刻录光盘...</translation>
    </message>
    <message>
        <source>Burning the disc</source>
        <translation>刻录光盘</translation>
    </message>
    <message>
        <source>Burning disc successfully.</source>
        <translation>光盘刻录成功。</translation>
    </message>
    <message>
        <source>Burn Failed! Do as following:
1.Try to burn again.
2.Change another USB drive or DVD.</source>
        <translation>刻录失败！请按以下方法操作：
1. 重新刻录。
2. 换一个 U 盘或 DVD。</translation>
    </message>
    <message>
        <source>The USB disk is under formating...</source>
        <translation>正在格式化 U 盘...</translation>
    </message>
    <message>
        <source>Burning Successfully...</source>
        <translation>刻录成功！</translation>
    </message>
    <message>
        <source>Please insert your USB drive to computer</source>
        <translation>请将 U 盘插入电脑。</translation>
    </message>
    <message>
        <source>Your USB drive will be formatted and all data in it will be deleted! Do you want to continue?</source>
        <translation>U 盘将被格式化，其中所有数据都会被删除！是否继续？</translation>
    </message>
    <message>
        <source>Insufficient space on disk, please change a large-capacity USB or CD/DVD.</source>
        <translation>空间不足，请换用容量更大的 U 盘或 CD/DVD。</translation>
    </message>
    <message>
        <source>Checking the USB drive</source>
        <translation>检查 U 盘</translation>
    </message>
    <message>
        <source>%1 is no longer the drive that was listed. Nothing was erased.</source>
        <translation>%1 已不是列表中的那个磁盘，未擦除任何内容。</translation>
    </message>
    <message>
        <source>make usb drive bootable...</source>
        <translation>正在使 U 盘可启动...</translation>
    </message>
    <message>
        <source>Formatting the USB drive</source>
        <translation>格式化 U 盘</translation>
    </message>
    <message>
        <source>The new volume %1 was not mounted.</source>
        <translation>新卷 %1 未被挂载。</translation>
    </message>
    <message>
        <source>Unmounting the USB drive</source>
        <translation>卸载 U 盘</translation>
    </message>
    <message>
        <source>Making the USB drive bootable</source>
        <translation>使 U 盘可启动</translation>
    </message>
    <message>
        <source>The volume was not mounted again at %1.</source>
        <translation>卷未重新挂载到 %1。</translation>
    </message>
    <message>
        <source>Writing the boot configuration</source>
        <translation>写入启动配置</translation>
    </message>
    <message>
        <source>Burning the USB disk...</source>
        <translation>正在刻录 U 盘...</translation>
    </message>
    <message>
        <source>Copying the content of the image</source>
        <translation>复制镜像内容</translation>
    </message>
    <message>
        <source>Process the wim file larger than 4 GB...</source>
        <translation>正在处理大于 4 GB 的 wim 文件...</translation>
    </message>
    <message>
        <source>Splitting install.wim</source>
        <translation>拆分 install.wim</translation>
    </message>
    <message>
        <source>Writing Mode</source>
        <translation>写入方式</translation>
    </message>
    <message>
        <source>Copy the files</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Write as a disk image</source>
        <translation>作为磁盘镜像写入</translation>
    </message>
    <message>
        <source>Writes the image byte for byte, as its makers meant it to start.</source>
        <translation>逐字节写入镜像，按其制作者的设计启动。</translation>
    </message>
    <message>
        <source>Writes byte for byte; this image has no partition table to start from.</source>
        <translation>逐字节写入；此镜像没有可用于启动的分区表。</translation>
    </message>
    <message>
        <source>Copies the files; this image starts best written as a disk image.</source>
        <translation>复制文件；此镜像最好作为磁盘镜像写入。</translation>
    </message>
    <message>
        <source>Copies the image&apos;s files onto a new FAT volume.</source>
        <translation>将镜像中的文件复制到新的 FAT 卷。</translation>
    </message>
    <message>
        <source>%1 is not an ISO 9660 or UDF disc image. Nothing was written.</source>
        <translation>%1 不是 ISO 9660 或 UDF 光盘镜像。未写入任何内容。</translation>
    </message>
    <message>
        <source>This image is made to be written as a disk image.</source>
        <translation>此镜像是为作为磁盘镜像写入而制作的。</translation>
    </message>
    <message>
        <source>Writing the image to the USB drive</source>
        <translation>将镜像写入 U 盘</translation>
    </message>
    <message>
        <source>Writing the image to the USB drive...</source>
        <translation>正在将镜像写入 U 盘...</translation>
    </message>
    <message>
        <source>The USB drive will start on BIOS and UEFI computers.</source>
        <translation>此 U 盘可启动 BIOS 和 UEFI 计算机。</translation>
    </message>
    <message>
        <source>The USB drive will start on UEFI computers only.</source>
        <translation>此 U 盘仅可启动 UEFI 计算机。</translation>
    </message>
    <message>
        <source>The USB drive will start on BIOS computers only.</source>
        <translation>此 U 盘仅可启动 BIOS 计算机。</translation>
    </message>
    <message>
        <source>The image has no boot record: its files were copied, the USB drive will not start a computer.</source>
        <translation>镜像没有引导记录：其文件已复制，此 U 盘无法启动计算机。</translation>
    </message>
    <message>
        <source>The image has no boot record: the USB drive will not start a computer.</source>
        <translation>镜像没有引导记录：此 U 盘无法启动计算机。</translation>
    </message>
    <message>
        <source>Written this way, the USB drive will not start a computer.</source>
        <translation>以此方式写入，U 盘无法启动计算机。</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Adding the UEFI loader of the image</source>
        <translation>添加镜像的 UEFI 引导程序</translation>
    </message>
    <message>
        <source>Adding the UEFI loader of the image...</source>
        <translation>正在添加镜像的 UEFI 引导程序...</translation>
    </message>
    <message>
        <source>The image&apos;s UEFI boot image cannot be read.</source>
        <translation>无法读取镜像的 UEFI 引导映像。</translation>
    </message>
    <message>
        <source>The image&apos;s UEFI boot image holds no /EFI/BOOT folder.</source>
        <translation>镜像的 UEFI 引导映像中没有 /EFI/BOOT 文件夹。</translation>
    </message>
    <message>
        <source>%1 was removed before everything was written to it.</source>
        <translation>%1 在全部写入完成之前被移除。</translation>
    </message>
    <message>
        <source>Verifying the USB drive</source>
        <translation>校验 USB 驱动器</translation>
    </message>
    <message>
        <source>Reading the USB drive back to check it...</source>
        <translation>正在回读 USB 驱动器以校验...</translation>
    </message>
    <message>
        <source>The USB drive was written, but it was not verified: the comparison with the image was stopped.</source>
        <translation>USB 驱动器已写入，但未经校验：与映像的比较已停止。</translation>
    </message>
    <message>
        <source>Checking the files on the USB drive...</source>
        <translation>正在校验 USB 驱动器上的文件...</translation>
    </message>
    <message>
        <source>Do you want to write it all the same?</source>
        <translation>仍要写入吗？</translation>
    </message>
    <message>
        <source>Computing the image&apos;s SHA-256
to compare it with %1...</source>
        <translation>正在计算映像的 SHA-256，
以便与 %1 比较...</translation>
    </message>
    <message>
        <source>Reading the disc back to compare it...</source>
        <translation>正在回读光盘进行比较...</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/秒</translation>
    </message>
    <message>
        <source>The disc was written, but it was not verified: the comparison with the image was stopped.</source>
        <translation>光盘已写入，但未经验证：与映像的比较已被停止。</translation>
    </message>
    <message>
        <source>Writing the last data to the USB drive...</source>
        <translation>正在向 U 盘写入最后的数据...</translation>
    </message>
    <message>
        <source>You can remove the USB drive now.</source>
        <translation>现在可以拔出 U 盘了。</translation>
    </message>
    <message>
        <source>Neither pkexec nor sudo is installed, so Quillmere cannot ask for the right to write to the USB drive. Nothing was changed.</source>
        <translation>未安装 pkexec 或 sudo，Quillmere 无法请求写入 U 盘的权限。没有做任何更改。</translation>
    </message>
    <message>
        <source>Quillmere was not allowed to write to the USB drive. Nothing was changed.</source>
        <translation>Quillmere 未获准写入 U 盘。没有做任何更改。</translation>
    </message>
    <message>
        <source>Only an administrator can allow it (%1). Ask one of them to enter their password when you burn, or to add you to the group sudo.</source>
        <translation>只有管理员可以允许此操作（%1）。请让其中一位在写入时输入其密码，或将您加入 sudo 组。</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>%1 could not be ejected.</source>
        <translation>无法弹出 %1。</translation>
    </message>
</context>
<context>
    <name>CInputDialog</name>
    <message>
        <source>Please input the name:</source>
        <translation>请输入名称：</translation>
    </message>
</context>
<context>
    <name>CPage2</name>
    <message>
        <source>Extracting from %1 did not succeed.</source>
        <translation>从 %1 提取未成功。</translation>
    </message>
    <message>
        <source>Check that the destination folder can be written to and has enough free space, then extract again.</source>
        <translation>请检查目标文件夹是否可写且有足够的可用空间，然后重新提取。</translation>
    </message>
    <message>
        <source>What was extracted is kept in %1.</source>
        <translation>已提取的内容保存在 %1 中。</translation>
    </message>
    <message>
        <source>The archive tool did not extract: %1.</source>
        <translation>压缩工具未能提取：%1。</translation>
    </message>
    <message>
        <source>These entries could not be put into %1 because an entry of another kind (a file instead of a folder, or a folder instead of a file) has the same name there: %2.</source>
        <translation>这些项目无法放入 %1，因为那里已有同名但类型不同的项目（是文件而不是文件夹，或是文件夹而不是文件）：%2。</translation>
    </message>
    <message>
        <source>Their extracted copies are kept in %1.</source>
        <translation>它们提取出的副本保存在 %1 中。</translation>
    </message>
    <message>
        <source>Extract(&amp;E)</source>
        <translation>提取(&amp;E)</translation>
    </message>
    <message>
        <source>Please select the files or folders you want to extract</source>
        <translation>请选择要提取的文件或文件夹。</translation>
    </message>
    <message>
        <source>Nothing can be extracted into %1: a folder cannot be made there (%2). Choose a folder that you can write to, then extract again.</source>
        <translation>无法提取到 %1：无法在其中创建文件夹（%2）。请选择一个可写入的文件夹，然后重新提取。</translation>
    </message>
    <message>
        <source>Extracting files...</source>
        <translation>正在提取文件...</translation>
    </message>
    <message>
        <source>Extracting files: </source>
        <translation>正在提取文件: </translation>
    </message>
    <message>
        <source>Copying files! Please wait a few seconds..</source>
        <translation>正在复制文件！请稍候..</translation>
    </message>
    <message>
        <source>Extract files successfully.</source>
        <translation>文件提取成功。</translation>
    </message>
    <message>
        <source>Load ISO</source>
        <translation>加载 ISO</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> 大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>ISO Extract</source>
        <translation>ISO 提取</translation>
    </message>
    <message>
        <source>Directly extract everything from ISO image file and export to your computer.</source>
        <translation>直接从 ISO 镜像文件中提取任何内容并导出到您的计算机。</translation>
    </message>
    <message>
        <source>The list of entries to extract cannot be written to %1 (%2), so nothing was extracted.</source>
        <translation>无法将要提取的条目列表写入 %1（%2），因此未提取任何内容。</translation>
    </message>
    <message>
        <source>These entries were not extracted, because their names in the image cannot be names of files in the destination folder (such as &quot;..&quot;, a name holding &quot;/&quot; or a name that is not readable text): %1.</source>
        <translation>这些条目未被提取，因为它们在映像中的名称不能用作目标文件夹中的文件名（例如 &quot;..&quot;、含有 &quot;/&quot; 的名称或无法读取为文本的名称）：%1。</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 个</translation>
    </message>
    <message>
        <source>Your files of the same names were kept: %1.</source>
        <translation>已保留您的同名文件：%1。</translation>
    </message>
</context>
<context>
    <name>CPage3</name>
    <message>
        <source>Add Files...</source>
        <translation>添加文件...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>添加文件夹...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Create ISO</source>
        <translation>创建 ISO</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> 大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Add Files(&amp;F)</source>
        <translation>添加文件(&amp;F)</translation>
    </message>
    <message>
        <source>Add Dirs(&amp;D)</source>
        <translation>添加文件夹(&amp;D)</translation>
    </message>
    <message>
        <source>Remove(&amp;R)</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>File &amp; Folder Backup</source>
        <translation>文件和文件夹备份</translation>
    </message>
    <message>
        <source>Backup Type:</source>
        <translation>备份类型：</translation>
    </message>
    <message>
        <source>ISO9660 Jolet</source>
        <translation>ISO9660 Joliet</translation>
    </message>
    <message>
        <source>ISO9660</source>
        <translation>ISO9660</translation>
    </message>
    <message>
        <source>UDF ISO</source>
        <translation>UDF ISO</translation>
    </message>
    <message>
        <source>Max Size : 5 GB</source>
        <translation>最大容量: 5 GB</translation>
    </message>
    <message>
        <source>Total Size : 0 KB</source>
        <translation>总大小: 0 KB</translation>
    </message>
    <message>
        <source>Total Size: </source>
        <translation>总大小: </translation>
    </message>
    <message>
        <source>Please add files or folders first!</source>
        <translation>请先添加文件或文件夹！</translation>
    </message>
    <message>
        <source>Please select one type</source>
        <translation>请选择一种类型。</translation>
    </message>
    <message>
        <source>The collection holds a file of 4 GB or more, which an ISO9660 image cannot hold. Choose UDF ISO as the backup type, or remove that file.</source>
        <translation>集合中有一个 4 GB 或更大的文件，ISO9660 镜像无法容纳。请选择 UDF ISO 作为备份类型，或移除该文件。</translation>
    </message>
    <message>
        <source>The working folder below %1 could not be made. Check that this folder is writable and that the disk has free space, then open the page again.</source>
        <translation>无法在 %1 下创建工作文件夹。请检查该文件夹是否可写、磁盘是否有可用空间，然后重新打开此页面。</translation>
    </message>
    <message>
        <source>Copy files and folders...</source>
        <translation>正在复制文件和文件夹...</translation>
    </message>
    <message>
        <source>Creating ISO file...</source>
        <translation>正在创建 ISO 文件...</translation>
    </message>
    <message>
        <source>Create ISO successfully!</source>
        <translation>ISO 创建成功！</translation>
    </message>
    <message>
        <source>The ISO image could not be created.</source>
        <translation>无法创建 ISO 镜像。</translation>
    </message>
    <message>
        <source>Check that the output folder is writable and has enough free space, then try again.</source>
        <translation>请检查输出文件夹是否可写且有足够的可用空间，然后重试。</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(另有 %n 项)</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows shows names of at most %1 characters; these will be shortened there: %2. Create the image anyway?</source>
        <translation>Windows 只显示最多 %1 个字符的名称；以下名称在那里会被截短：%2。仍要创建映像吗？</translation>
    </message>
    <message>
        <source>The ISO image was not created: the collection could not be copied completely.</source>
        <translation>未创建 ISO 映像：无法完整复制所选内容。</translation>
    </message>
</context>
<context>
    <name>CPage4</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Add(&amp;A)</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Export(&amp;E)</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>Rename(&amp;R)</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Load ISO</source>
        <translation>加载 ISO</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> 大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; has a path that leads out of the image&apos;s folder, so it cannot be changed or copied. Please load the image again or choose other entries.</source>
        <translation>项目“%1”的路径指向镜像文件夹之外，因此无法更改或复制。请重新加载镜像或选择其他项目。</translation>
    </message>
    <message>
        <source>Extracting iso...</source>
        <translation>正在解压 ISO...</translation>
    </message>
    <message>
        <source>Copy files and directories...</source>
        <translation>正在复制文件和文件夹...</translation>
    </message>
    <message>
        <source>Please select files or folders in the list first.</source>
        <translation>请先在列表中选择文件或文件夹。</translation>
    </message>
    <message>
        <source>Export Successfully !</source>
        <translation>导出成功！</translation>
    </message>
    <message>
        <source>Please select one row in the table list first</source>
        <translation>请先在列表中选择一行。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: a name must not hold &quot;/&quot; or &quot;\&quot; and must not be &quot;.&quot; or &quot;..&quot;. Please type another name.</source>
        <translation>“%1”不能用作名称：名称不能包含“/”或“\”，也不能是“.”或“..”。请输入其他名称。</translation>
    </message>
    <message>
        <source>This folder already holds an entry named &quot;%1&quot;. Please type another name.</source>
        <translation>此文件夹中已有名为“%1”的项目。请输入其他名称。</translation>
    </message>
    <message>
        <source>Please add files or folders first!</source>
        <translation>请先添加文件或文件夹！</translation>
    </message>
    <message>
        <source>The image was not unpacked completely, so a saved copy would lack files. Please load the image again.</source>
        <translation>镜像未完整解压，保存的副本会缺少文件。请重新加载镜像。</translation>
    </message>
    <message>
        <source>The loaded image is still being unpacked and cannot be overwritten yet. Please choose another file name.</source>
        <translation>已加载的镜像仍在解压，暂时无法覆盖。请选择其他文件名。</translation>
    </message>
    <message>
        <source>Saving ISO file...</source>
        <translation>正在保存 ISO 文件...</translation>
    </message>
    <message>
        <source>Save ISO file successfully!</source>
        <translation>ISO 文件保存成功！</translation>
    </message>
    <message>
        <source>The image was not unpacked completely, so exported files could be missing or incomplete. Please load the image again.</source>
        <translation>镜像未完整解压，导出的文件可能缺失或不完整。请重新加载镜像。</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; are not saved yet. Save them before going on?</source>
        <translation>对“%1”的更改尚未保存。是否先保存再继续？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts the image on BIOS and UEFI computers: without it the saved image will not start on them. Delete it anyway?</source>
        <translation>“%1”用于在 BIOS 和 UEFI 计算机上启动此映像：没有它，保存的映像将无法在这些计算机上启动。仍要删除吗？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts the image on UEFI computers: without it the saved image will not start on them. Delete it anyway?</source>
        <translation>“%1”用于在 UEFI 计算机上启动此映像：没有它，保存的映像将无法在这些计算机上启动。仍要删除吗？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts the image on BIOS computers and from a CD or DVD: without it the saved image will not start there. Delete it anyway?</source>
        <translation>“%1”用于在 BIOS 计算机上以及从 CD 或 DVD 启动此映像：没有它，保存的映像将无法在这些地方启动。仍要删除吗？</translation>
    </message>
    <message>
        <source>Please load an ISO image first: Save writes a new image of the loaded one.</source>
        <translation>请先加载 ISO 映像：“保存”会根据已加载的映像写出新的映像。</translation>
    </message>
    <message>
        <source>The export did not complete.</source>
        <translation>导出未完成。</translation>
    </message>
    <message>
        <source>The ISO file was not saved: a change could not be made in the image&apos;s files.</source>
        <translation>未保存 ISO 文件：无法在映像的文件中完成某项更改。</translation>
    </message>
    <message>
        <source>Delete that entry and add it again, or load the image again.</source>
        <translation>请删除该项目后重新添加，或重新加载映像。</translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; in the image is not a name this computer can give a file, so this entry cannot be changed or copied; the saved image keeps it as it is.</source>
        <translation>映像中 &quot;%1&quot; 的名称不是本计算机可以用作文件名的名称，因此无法更改或复制该条目；保存的映像将保持其原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be changed once the image has been unpacked. Please wait until the unpacking has ended, then try again.</source>
        <translation>映像解包完成后才能更改 &quot;%1&quot;。请等待解包结束后再试。</translation>
    </message>
    <message>
        <source>The image could not be unpacked completely. Saving it now would leave files out; please load the image again or check the free disk space.</source>
        <translation>镜像未能完整解压。现在保存会遗漏文件；请重新加载镜像，或检查磁盘可用空间。</translation>
    </message>
</context>
<context>
    <name>CPage5</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Make Image From Disc</source>
        <translation>从光盘制作映像</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Select a CD/DVD drive:</source>
        <translation>选择 CD/DVD 驱动器：</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式：</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>ISO Format</source>
        <translation>ISO 格式</translation>
    </message>
    <message>
        <source>The disc could not be ejected:
%1</source>
        <translation>无法弹出光盘：
%1</translation>
    </message>
    <message>
        <source>Please select the iso file to save</source>
        <translation>请选择 CD/DVD 驱动器。</translation>
    </message>
    <message>
        <source>Please select the iso file to save.</source>
        <translation>请选择要保存的 ISO 文件。</translation>
    </message>
    <message>
        <source>No disc is mounted in the drive %1. Insert a disc, wait until the system has mounted it and try again.</source>
        <translation>驱动器 %1 中没有已挂载的光盘。请插入光盘，等待系统挂载后再试。</translation>
    </message>
    <message>
        <source>The image cannot be written to the folder %1 (%2).</source>
        <translation>无法将映像写入文件夹 %1（%2）。</translation>
    </message>
    <message>
        <source>Start reading...</source>
        <translation>开始读取...</translation>
    </message>
    <message>
        <source>hdiutil ended without writing the image.</source>
        <translation>hdiutil 已结束，但未写入映像。</translation>
    </message>
    <message>
        <source>The image could not be saved as %1 (%2).</source>
        <translation>无法将映像保存为 %1（%2）。</translation>
    </message>
    <message>
        <source>The disc could not be copied:
%1</source>
        <translation>无法复制光盘：
%1</translation>
    </message>
    <message>
        <source>Copy CD/DVD successfully!</source>
        <translation>CD/DVD 复制成功！</translation>
    </message>
    <message>
        <source>Reading the disc sector by sector...</source>
        <translation>正在逐扇区读取光盘...</translation>
    </message>
    <message>
        <source>Reading the disc&apos;s files...
Its boot records are not kept.</source>
        <translation>正在读取光盘中的文件...
不保留其启动记录。</translation>
    </message>
    <message>
        <source>Checking the image against the disc...</source>
        <translation>正在将映像与光盘进行核对...</translation>
    </message>
    <message>
        <source>The image was saved as %1, but it was not checked against the disc: the check was stopped.</source>
        <translation>映像已保存为 %1，但未与光盘核对：核对已被停止。</translation>
    </message>
    <message>
        <source>The image holds the disc&apos;s sectors, its boot records included, and was checked against the disc.</source>
        <translation>映像包含光盘的全部扇区（含启动记录），并已与光盘核对。</translation>
    </message>
    <message>
        <source>The image holds the disc&apos;s files and was checked against them. The disc has more than one track, so its boot records are not kept.</source>
        <translation>映像包含光盘中的文件，并已与其核对。该光盘有多个轨道，因此未保留其启动记录。</translation>
    </message>
</context>
<context>
    <name>CProgressDialog</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>CommDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>FileFailureText</name>
    <message>
        <source>&quot;%1&quot; is not there any more.</source>
        <translation>“%1”已不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>无法读取“%1”。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>Something named &quot;%1&quot; is already there and was left as it is.</source>
        <translation>名为“%1”的项目已存在，已保持原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed.</source>
        <translation>无法删除“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed.</source>
        <translation>无法重命名“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written.</source>
        <translation>无法写入“%1”。</translation>
    </message>
    <message>
        <source>Other entries failed as well.</source>
        <translation>其他项目也失败了。</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>This name cannot be a file&apos;s name on this computer, so this entry is never extracted, renamed or deleted.</source>
        <translation>此名称不能作为本计算机上的文件名，因此该条目永远不会被提取、重命名或删除。</translation>
    </message>
</context>
<context>
    <name>GerneralDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LabelPreview</name>
    <message>
        <source>Written as: %1</source>
        <translation>将写入为：%1</translation>
    </message>
    <message>
        <source>Written as: %1 (FAT cannot hold %2)</source>
        <translation>将写入为：%1（FAT 无法保存 %2）</translation>
    </message>
</context>
<context>
    <name>ListingFailure</name>
    <message>
        <source>The file %1 could not be read as a disc image.</source>
        <translation>无法将文件 %1 作为光盘镜像读取。</translation>
    </message>
    <message>
        <source>Choose an ISO image file that is complete and readable, then load it again.</source>
        <translation>请选择一个完整且可读的 ISO 镜像文件，然后重新加载。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Burn</source>
        <translation>刻录</translation>
    </message>
    <message>
        <source>Make bootable USB or DVD/CD from ISO</source>
        <translation>用 ISO 制作可启动 U 盘或 DVD/CD</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Extract content from ISO</source>
        <translation>从 ISO 中提取内容</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Create ISO from files or folders</source>
        <translation>用文件或文件夹创建 ISO</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>
 Add, delete, rename 
 content in ISO file</source>
        <translation>
 添加、删除、重命名 
 ISO 文件中的内容</translation>
    </message>
    <message>
        <source>Copy Disk</source>
        <translation>复制光盘</translation>
    </message>
    <message>
        <source>
 Make ISO file from 
 CD/DVD disc</source>
        <translation>
 从 CD/DVD 光盘 
 制作 ISO 文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>CTRL+H</source>
        <translation>CTRL+H</translation>
    </message>
    <message>
        <source>About Us(&amp;U)</source>
        <translation>关于我们(&amp;U)</translation>
    </message>
    <message>
        <source>CTRL+U</source>
        <translation>CTRL+U</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>CTRL+E</source>
        <translation>CTRL+E</translation>
    </message>
    <message>
        <source>https://quillmere.app/help</source>
        <translation>https://quillmere.app/help</translation>
    </message>
    <message>
        <source>The file %1 does not exist. Choose an ISO image with Load ISO.</source>
        <translation>文件 %1 不存在。请用“加载 ISO”选择一个 ISO 镜像。</translation>
    </message>
    <message>
        <source>No web browser could be started. The help pages are at %1.</source>
        <translation>无法启动网页浏览器。帮助页面位于 %1。</translation>
    </message>
    <message>
        <source>Only an ISO image (a file whose name ends in .iso) can be dropped here.</source>
        <translation>这里只能放入 ISO 映像（文件名以 .iso 结尾的文件）。</translation>
    </message>
    <message>
        <source>This page takes no image. Drop the ISO image on the home window, or on the Burn, Extract or Edit page.</source>
        <translation>此页面不接受映像。请将 ISO 映像拖放到主窗口，或“刻录”、“提取”、“编辑”页面上。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please drag the icon to Application folder first!</source>
        <translation>请先将图标拖到“应用程序”文件夹中！</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Any Files(*)</source>
        <translation>所有文件(*)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>ReplaceFileDialog</name>
    <message>
        <source>The destination folder already holds &quot;%1&quot;. Replace it with the file from the image?</source>
        <translation>目标文件夹中已有“%1”。要用镜像中的文件替换它吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>全部应用</translation>
    </message>
</context>
<context>
    <name>RunResult</name>
    <message>
        <source>The tool</source>
        <translation>该工具</translation>
    </message>
    <message>
        <source>%1 could not be started (%2).</source>
        <translation>无法启动 %1（%2）。</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>%1 已被停止。</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly.</source>
        <translation>%1 意外结束。</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 以退出代码 %2 结束。</translation>
    </message>
    <message>
        <source>%1 ended without an error.</source>
        <translation>%1 已正常结束，没有错误。</translation>
    </message>
    <message>
        <source>%1 reported: %2</source>
        <translation>%1 报告：%2</translation>
    </message>
</context>
<context>
    <name>SaveChain</name>
    <message>
        <source>The ISO file could not be saved: the boot record that starts it from a USB stick could not be written.</source>
        <translation>无法保存 ISO 文件：无法写入让它从 U 盘启动的引导记录。</translation>
    </message>
    <message>
        <source>The ISO file could not be saved.</source>
        <translation>无法保存 ISO 文件。</translation>
    </message>
    <message>
        <source>Please check the free disk space and the files you added.</source>
        <translation>请检查磁盘可用空间以及您添加的文件。</translation>
    </message>
    <message>
        <source>The ISO file could not be saved as %1 (%2).</source>
        <translation>无法将 ISO 文件保存为 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>SaveChangesDialog</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ContentReport</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> 等另外 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>The check was stopped before it ended.</source>
        <translation>检查在完成前被停止。</translation>
    </message>
    <message>
        <source>The check could not be carried out: %1</source>
        <translation>无法进行检查：%1</translation>
    </message>
    <message>
        <source>The check did not end.</source>
        <translation>检查未完成。</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>缺少：%1。</translation>
    </message>
    <message>
        <source>%1 (from byte %2)</source>
        <translation>%1（从第 %2 字节起）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Different from the image: %1.</source>
        <translation>与映像不同：%1。</translation>
    </message>
    <message>
        <source>Unreadable or not a file: %1.</source>
        <translation>无法读取或不是文件：%1。</translation>
    </message>
    <message>
        <source>Not in the image: %1.</source>
        <translation>映像中没有：%1。</translation>
    </message>
    <message>
        <source>The copy is cut short: it ends after %1 of %2 bytes.</source>
        <translation>副本不完整：它在 %2 字节中的第 %1 字节处结束。</translation>
    </message>
    <message>
        <source>Different from the disc: %1.</source>
        <translation>与光盘不同：%1。</translation>
    </message>
    <message>
        <source>Not on the disc: %1.</source>
        <translation>光盘上没有：%1。</translation>
    </message>
</context>
<context>
    <name>ChecksumCheck</name>
    <message>
        <source>Computing the image&apos;s SHA-256... %1%</source>
        <translation>正在计算映像的 SHA-256... %1%</translation>
    </message>
    <message>
        <source>The image&apos;s SHA-256 could not be computed (%1).</source>
        <translation>无法计算映像的 SHA-256（%1）。</translation>
    </message>
    <message>
        <source>SHA-256 verified: it matches %1.</source>
        <translation>SHA-256 已验证：与 %1 一致。</translation>
    </message>
    <message>
        <source>SHA-256 does not match %1!</source>
        <translation>SHA-256 与 %1 不一致！</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>The SHA-256 of %1 could not be computed (%2), so it was not compared with %3.</source>
        <translation>无法计算 %1 的 SHA-256（%2），因此未与 %3 比较。</translation>
    </message>
    <message>
        <source>The SHA-256 of %1 does not match the one in %2: the image is damaged or not the one that was published.</source>
        <translation>%1 的 SHA-256 与 %2 中的不一致：该映像已损坏，或不是所发布的那个映像。</translation>
    </message>
    <message>
        <source>%1 lies beside the image but does not list %2, so the image could not be checked.</source>
        <translation>映像旁有 %1，但其中未列出 %2，因此无法检查该映像。</translation>
    </message>
    <message>
        <source>SHA-256 %1... is not listed in %2</source>
        <translation>SHA-256 %1...（%2 中未列出）</translation>
    </message>
</context>
<context>
    <name>ToolErrorText</name>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(另有 %n 项)</numerusform>
        </translation>
    </message>
    <message>
        <source>Check that %1 is installed, then try again.</source>
        <translation>请检查 %1 是否已安装，然后重试。</translation>
    </message>
</context>
<context>
    <name>DiscCopyJob</name>
    <message>
        <source>hdiutil ended without writing the image.</source>
        <translation>hdiutil 已结束，但未写入映像。</translation>
    </message>
    <message>
        <source>The image does not hold what the disc holds:
%1</source>
        <translation>映像与光盘的内容不一致：
%1</translation>
    </message>
</context>
<context>
    <name>AdminSession</name>
    <message>
        <source>The administrator&apos;s side of the burn has ended.</source>
        <translation>写入过程中以管理员身份运行的部分已结束。</translation>
    </message>
</context>
</TS>
